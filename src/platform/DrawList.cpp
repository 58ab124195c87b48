/*
 * Unpacks the images that a draw list needs side by side, one thread for each, and returns when
 * all are done.
 */
#include "platform/DrawList.h"

#include <future>

namespace platform {

void unpackImages(const DrawList& quads, bool (*needed)(const Image&))
{
    std::vector<const Image*> packed;
    for (const Quad& quad : quads) {
        // Several quads may share an image, and two threads must not unpack the same one.
        if (quad.image && quad.image->isPacked() && needed(*quad.image) && std::ranges::count(packed, quad.image) == 0)
            packed.push_back(quad.image);
    }
    std::vector<std::future<void>> unpacking(packed.size());
    std::ranges::transform(packed, unpacking.begin(),
        [](const Image* image) { return std::async(std::launch::async, [image] { image->pixels(); }); });
    // get also rethrows what an unpacking threw.
    std::ranges::for_each(unpacking, &std::future<void>::get);
}

} // namespace platform
