#pragma once

#include "art/BakedArt.h"
#include "sound/BakedSounds.h"

namespace studio {

struct SheetOptions {
    Path folder;
    std::string only; // Just the strips whose file names hold this, and their pops.
    std::vector<std::string> frames; // CLIP:FRAME, each written at full size.
    bool unlabelled = false; // For somebody who is to judge the pictures without being told what they show.
};

void writeArtSheets(const BakedArt&, const SheetOptions&);
// pops.txt: where the art pops from one frame to the next, the worst first.
void writePopList(const BakedArt&, const SheetOptions&);
// With the figures of a listener beside each spectrogram; the nearest neighbours come from the last build's bake.
void writeSoundSheet(const BakedSounds&, const std::string& folder, const Path& file, const Path& bakeScratch);

} // namespace studio
