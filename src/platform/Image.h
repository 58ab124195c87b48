#pragma once

#include "platform/Bytes.h"
#include "platform/Geometry.h"

#include <future>
#include <memory>

namespace platform {

// 0xAARRGGBB. The pixels of an image are premultiplied; colours given to the interface are not.
using Colour = std::uint32_t;

constexpr Colour transparent = 0x00000000;
constexpr Colour black = 0xff000000;
constexpr Colour white = 0xffffffff;

class Image {
public:
    explicit Image(Size, Colour fill = transparent);
    // Stays packed until somebody asks for the pixels.
    Image(Size, std::shared_ptr<const Bytes> packedPixels);

    Size size() const { return extent; }
    Rect rect() const { return {0, 0, double(extent.width), double(extent.height)}; }
    // On another thread; whoever asks for the pixels waits for it. The image must not be moved meanwhile.
    void startUnpacking() const;
    const std::vector<Colour>& pixels() const;
    Colour at(int x, int y) const { return pixels()[std::size_t(y) * extent.width + x]; }
    std::vector<Colour>& editPixels();

    // Differs between any two images, and after every edit: equal stamps mean equal pictures.
    std::uint64_t stamp() const { return currentStamp; }

    // The smallest rectangle that holds every pixel that is not wholly transparent.
    Rect visibleBounds() const;
    // What lies outside this image comes out transparent.
    Image copy(const Rect& area) const;

    // Gives the memory back if the pixels can be unpacked again.
    void forgetPixels() const;
    // Gives back the card's copy too: the next draw uploads the picture anew.
    void letGo() const;

    // The host's copy on the graphics card, which goes when the image does.
    mutable std::shared_ptr<void> texture;

private:
    void unpack() const;

    Size extent;
    std::uint64_t currentStamp;
    std::shared_ptr<const Bytes> packed;
    mutable std::vector<Colour> unpacked;
    mutable std::future<void> unpacking; // Last, so that it is waited for before the rest goes.
};

} // namespace platform
