/*
 * Turns a clip into trimmed bitmaps by drawing each frame on an oversized canvas, finding the
 * pixels that show and copying that part with a margin of one.
 */
#include "scene/BmpFrames.h"

#include "shell/Game.h"
#include "shell/View.h"

namespace mox {

namespace {

// Room for whatever a clip draws outside its bounds.
constexpr int INDENT_FOR_FILTER = 64;
constexpr int INDENT_FOR_FILTER_DOUBLED = 2 * INDENT_FOR_FILTER;

} // namespace

BmpFrames BmpFrames::createBmpFramesFromMC(platform::Clip& clip)
{
    BmpFrames set;
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        clip.gotoAndStop(frame);
        const Rect bounds = clip.bounds();
        // Whole units with 64 to spare on each side: a bounds.x of -10.4 gives -75, and a width of
        // 30.2 gives a canvas 159 wide.
        const Point origin {std::floor(bounds.x) - INDENT_FOR_FILTER, std::floor(bounds.y) - INDENT_FOR_FILTER};
        platform::BitmapData canvas({int(std::ceil(bounds.width)) + INDENT_FOR_FILTER_DOUBLED,
                                        int(std::ceil(bounds.height)) + INDENT_FOR_FILTER_DOUBLED},
            view().pixelsPerUnit());
        canvas.draw(clip, origin * -1);

        const Rect visible = canvas.visibleBounds();
        // A frame that draws nothing still gets a bitmap, so the three lists keep one entry per
        // frame and share an index.
        const Rect kept = visible.empty() ? platform::unitSquare : visible.grown(1);
        set.frames.push_back(std::make_shared<platform::BitmapData>(canvas.copy(kept)));
        set.frameXs.push_back(int(origin.x + kept.x));
        set.frameYs.push_back(int(origin.y + kept.y));
    }
    return set;
}

} // namespace mox
