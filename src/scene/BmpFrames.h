#pragma once

#include "platform/Bitmap.h"
#include "shell/Platform.h"

namespace mox {

// Every frame of a clip as a bitmap, trimmed to its pixels.
struct BmpFrames {
    static BmpFrames createBmpFramesFromMC(platform::Clip&);

    int totalFrames() const { return int(frames.size()); }
    void dipose() { *this = {}; }

    std::vector<std::shared_ptr<const platform::BitmapData>> frames;
    // Each bitmap's top-left corner, from the clip's origin.
    std::vector<int> frameXs;
    std::vector<int> frameYs;
};

} // namespace mox
