/*
 * Narrows the pops of the baked art to those that match the filter, writes them all to pops.txt in
 * the output folder, and echoes their number and the first five to the console.
 */
#include "art/Pops.h"
#include "common/Files.h"
#include "sheet/Sheets.h"

#include <iostream>

namespace studio {

void writePopList(const BakedArt& art, const SheetOptions& options)
{
    // Named as the strips are.
    const std::string& only = options.only;
    // Only a coarse sieve on whole clips. With `only` = "cat-run" the clip "cat" does not contain
    // the text, but the text starts with "cat-", so the clip must stay in.
    auto pops = findPops(art,
        [&](const std::string& clip) { return clip.find(only) != std::string::npos || only.starts_with(clip + "-"); });
    // Now the joined name decides: "cat-run" stays, "cat-sit" goes.
    std::erase_if(
        pops, [&](const Pop& pop) { return (pop.clip + "-" + pop.animation).find(only) == std::string::npos; });
    std::string text = "# Frames in a row in which something jumps, changes size or design, appears or vanishes.\n"
                       "# Square units of the stage that changed, clip, animation, frames, what, and where.\n";
    for (const Pop& pop : pops)
        text += describe(pop) + "\n";
    const Path file = options.folder / "pops.txt";
    writeFile(file, text);
    std::cout << file.string() << ": " << pops.size() << " pops\n";
    for (std::size_t i = 0; i < std::min<std::size_t>(pops.size(), 5); ++i)
        std::cout << "  " << describe(pops[i]) << '\n';
}

} // namespace studio
