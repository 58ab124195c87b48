/*
 * Holds a picture in up to two forms, compressed and plain, and makes the plain one on demand.
 * pixels unpacks it, or waits for the thread that startUnpacking began, and forgetPixels drops it
 * while the compressed bytes can bring it back. An edit makes the plain form the only one.
 */
#include "platform/Image.h"

#include <atomic>

namespace platform {

namespace {

std::uint64_t newStamp()
{
    static std::atomic<std::uint64_t> last = 0;
    // Atomic, since images may be made on several threads. The first stamp is 1, so the 0 of a
    // default Quad belongs to no image.
    return ++last;
}

} // namespace

Image::Image(Size size, Colour fill)
    : extent(size)
    , currentStamp(newStamp())
    , unpacked(std::size_t(size.width) * size.height, fill)
{
}

Image::Image(Size size, std::shared_ptr<const Bytes> packedPixels)
    : extent(size)
    , currentStamp(newStamp())
    , packed(std::move(packedPixels))
{
}

void Image::unpack() const
{
    unpacked.resize(std::size_t(extent.width) * extent.height);
    decompressInto(*packed, std::as_writable_bytes(std::span(unpacked)));
}

void Image::startUnpacking() const
{
    if (!unpacking.valid() && packed && unpacked.empty())
        unpacking = std::async(std::launch::async, [this] { unpack(); });
}

const std::vector<Colour>& Image::pixels() const
{
    if (unpacking.valid())
        unpacking.get();
    else if (packed && unpacked.empty())
        unpack();
    return unpacked;
}

std::vector<Colour>& Image::editPixels()
{
    // Must come first, since the next line drops the bytes it unpacks from.
    pixels();
    packed.reset();
    texture.reset();
    currentStamp = newStamp();
    return unpacked;
}

void Image::forgetPixels() const
{
    // A running thread still writes to the vector. A new vector takes its place because clear
    // would keep the memory.
    if (packed && !unpacking.valid())
        unpacked = std::vector<Colour>();
}

void Image::letGo() const
{
    texture.reset();
    forgetPixels();
}

Rect Image::visibleBounds() const
{
    const auto shows = [](Colour pixel) { return pixel >> 24 != 0; };
    Rect bounds;
    for (int y = 0; y < extent.height; ++y) {
        const auto row = std::span(pixels()).subspan(std::size_t(y) * extent.width, extent.width);
        const auto left = std::find_if(row.begin(), row.end(), shows);
        if (left == row.end())
            continue;
        // base points one past the last visible pixel: pixels 2 to 4 give left 2, right 5 and
        // width 3.
        const auto right = std::find_if(row.rbegin(), row.rend(), shows).base();
        bounds = bounds.united({double(left - row.begin()), double(y), double(right - left), 1});
    }
    return bounds;
}

Image Image::copy(const Rect& area) const
{
    Image part({int(area.width), int(area.height)});
    const Rect common = area.intersected(rect());
    for (auto y = std::ptrdiff_t(common.y); y < std::ptrdiff_t(common.bottom()); ++y) {
        const auto to = (y - std::ptrdiff_t(area.y)) * part.extent.width + std::ptrdiff_t(common.x - area.x);
        std::copy_n(pixels().begin() + y * extent.width + int(common.x), int(common.width), part.unpacked.begin() + to);
    }
    return part;
}

} // namespace platform
