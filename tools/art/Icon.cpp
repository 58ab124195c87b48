/*
 * Draws an SVG into a square Cairo surface and writes the pixels out as a bitmap held in a string.
 * The headers are put together field by field, so their order and sizes are the format itself. A
 * drawing that cannot be loaded or rendered throws a SourceError.
 */
#include "art/Icon.h"

#include "common/Files.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdint>
#include <memory>

namespace studio {

namespace {

// Writes the lowest byte first on any machine: 108 in 4 bytes becomes 6c 00 00 00.
void put(std::string& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += char(value >> (8 * i) & 0xff);
}

// Cairo keeps its colours multiplied by their alpha; a bitmap's are not.
std::uint32_t straight(std::uint32_t premultiplied)
{
    const std::uint32_t alpha = premultiplied >> 24;
    // Avoids dividing by zero below.
    if (alpha == 0)
        return 0;
    std::uint32_t pixel = alpha << 24;
    // Adding half of alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The
    // cap keeps a channel from spilling into the next.
    for (int shift : {0, 8, 16})
        pixel |= std::min<std::uint32_t>(255, ((premultiplied >> shift & 0xff) * 255 + alpha / 2) / alpha) << shift;
    return pixel;
}

} // namespace

std::string windowIcon(const Path& drawing, int side)
{
    const std::string svg = readSource(drawing);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    const RsvgRectangle viewport {0, 0, double(side), double(side)};
    if (!handle || !rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) {
        const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
        throw SourceError({drawing}, error ? error->message : "this cannot be drawn");
    }
    // Cairo requires this before its pixels are read directly.
    cairo_surface_flush(surface.get());

    constexpr std::uint32_t fileHeader = 14;
    constexpr std::uint32_t infoHeader = 108; // the version that carries an alpha mask
    // Four bytes a pixel keep rows on the 4-byte boundary that bitmaps need, without padding.
    const auto pixels = std::uint32_t(side * side * 4);
    std::string bytes = "BM";
    put(bytes, fileHeader + infoHeader + pixels, 4);
    put(bytes, 0, 4);
    put(bytes, fileHeader + infoHeader, 4);
    put(bytes, infoHeader, 4);
    put(bytes, side, 4);
    put(bytes, side, 4); // positive: the rows run from the bottom up
    put(bytes, 1, 2);
    put(bytes, 32, 2);
    put(bytes, 3, 4); // colours by the masks below
    put(bytes, pixels, 4);
    put(bytes, 2835, 4); // 72 dots an inch
    put(bytes, 2835, 4);
    put(bytes, 0, 4);
    put(bytes, 0, 4);
    for (std::uint32_t mask : {0x00ff0000U, 0x0000ff00U, 0x000000ffU, 0xff000000U})
        put(bytes, mask, 4);
    put(bytes, 0x73524742, 4); // sRGB
    // Brings the 60 bytes of info header written so far to the promised 108.
    bytes.append(48, '\0'); // no end points or gamma with sRGB

    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    // The surface's stride may be wider than the pixels of a row, so rows are found by it.
    for (int y = side - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < side; ++x)
            put(bytes, straight(row[x]), 4);
    }
    return bytes;
}

} // namespace studio
