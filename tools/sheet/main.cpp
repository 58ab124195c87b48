// Shows the art and the sounds of a scene as pictures, baked afresh from their sources.

#include "common/Files.h"
#include "sheet/Sheets.h"
#include "sound/SoundSets.h"

#include <iostream>

namespace {

using namespace studio;

constexpr std::string_view usage
    = "usage: mox-sheet CONTENT FOLDER [--art | --sounds] [--only TEXT] [--frame CLIP:N]... [--unlabelled]\n"
      "  CONTENT       a number, builtin, one screen (builtin/gallery), a puppet (common/mox) or kit\n"
      "  --only TEXT   just the strips and pops whose names hold TEXT\n"
      "  --frame       one frame in place at full size\n"
      "  --unlabelled  numbers in place of names\n";

// Art and sounds are both wanted unless an option turns one of them off.
struct Request {
    std::string content;
    SheetOptions options;
    bool art = true;
    bool sounds = true;
};

// Returns nothing if the content or folder is missing or an argument is not understood; main then
// prints the usage.
std::optional<Request> parse(const std::vector<std::string>& arguments)
{
    if (arguments.size() < 2)
        return {};
    Request request {arguments[0], {arguments[1], {}, {}}};
    for (std::size_t i = 2; i < arguments.size(); ++i) {
        // An option that needs a value but stands last matches no branch that takes it, and so
        // ends in the refusal below.
        const bool hasValue = i + 1 < arguments.size();
        if (arguments[i] == "--only" && hasValue)
            request.options.only = arguments[++i];
        else if (arguments[i] == "--frame" && hasValue)
            request.options.frames.push_back(arguments[++i]);
        else if (arguments[i] == "--unlabelled")
            request.options.unlabelled = true;
        else if (arguments[i] == "--art")
            request.sounds = false;
        else if (arguments[i] == "--sounds")
            request.art = false;
        else
            return {};
    }
    return request;
}

// For "builtin" this calls itself once for each screen. The name passed on has the form
// "builtin/NAME", which is no longer "builtin", so the recursion is one level deep.
void showArt(const std::string& content, const SheetOptions& options)
{
    if (content != "builtin")
        return writeArtSheets(BakedArt(MOX_PROJECT, content, MOX_CARDS), options);
    for (const Path& screen : filesIn(Path(MOX_PROJECT) / "assets/art/builtin", "")) {
        // A fresh copy for each screen: appending to a shared folder would nest every screen in
        // the one before.
        SheetOptions own = options;
        own.folder /= screen.filename();
        showArt("builtin/" + screen.filename().string(), own);
    }
}

} // namespace

// Exits with 0 on success, 1 if anything threw a standard exception, and 2 for arguments that do
// not parse.
int main(int argc, char** argv)
try {
    const auto request = parse({argv + 1, argv + argc});
    if (!request) {
        std::cerr << usage;
        return 2;
    }
    const auto& [content, options, art, sounds] = *request;
    if (art && content != "kit")
        showArt(content, options);
    // A content with a slash, such as builtin/gallery, names art alone, so its sounds are skipped.
    // A number is first turned into the name of its sound folder; any other content is taken as
    // the folder name itself.
    if (sounds && content.find('/') == std::string::npos) {
        const auto number = toNumber(content);
        const std::string folder = number ? mox::soundFolderName(int(*number)) : content;
        writeSoundSheet(BakedSounds(MOX_PROJECT, folder), folder, options.folder / "sounds.png", MOX_CARDS);
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
