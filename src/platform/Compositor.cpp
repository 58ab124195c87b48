#include "platform/Compositor.h"

#include <thread>

namespace platform {

namespace {

CairoSurface surfaceOver(const Image& image, const Rect& area)
{
    // Cairo has no read-only surfaces; sources are never written to.
    auto* corner
        = const_cast<Colour*>(image.pixels().data()) + std::ptrdiff_t(area.y) * image.size().width + int(area.x);
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(corner), CAIRO_FORMAT_ARGB32,
                int(area.width), int(area.height), image.size().width * int(sizeof(Colour))),
        cairo_surface_destroy};
}

void setMatrix(cairo_t* cairo, const Matrix& m)
{
    const cairo_matrix_t matrix {m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cairo, &matrix);
}

void drawColour(cairo_t* cairo, const Quad& quad)
{
    const auto channel = [&](int shift) { return (quad.colour >> shift & 0xff) / 255.0; };
    cairo_set_source_rgba(cairo, channel(16), channel(8), channel(0), channel(24) * quad.alpha);
    cairo_rectangle(cairo, 0, 0, quad.source.width, quad.source.height);
    cairo_fill(cairo);
}

void drawImage(cairo_t* cairo, const Quad& quad)
{
    cairo_set_source_surface(cairo, surfaceOver(*quad.image, quad.source).get(), 0, 0);
    // Bilinear is what the graphics card does; only thumbnails shrink far enough to need the slow filter.
    const bool tiny = quad.matrix.largestScale() < 0.34;
    cairo_pattern_set_filter(cairo_get_source(cairo), tiny ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cairo, quad.alpha);
}

// A band is some whole rows of the target.
void drawBand(const DrawList& quads, const Image& target, const Rect& band)
{
    const CairoContext context(cairo_create(surfaceOver(target, band).get()), cairo_destroy);
    cairo_t* cairo = context.get();
    const Matrix toBand = Matrix::translation({0, -band.y});
    for (const Quad& quad : quads) {
        // Cairo gives up for good on a matrix it cannot invert; such a quad has no area anyway.
        const bool flat = !quad.matrix.invertible() || (quad.crop && !quad.crop->invertible());
        if (flat || quad.matrix.map(quad.localRect()).grown(2).intersected(band).empty())
            continue;
        cairo_save(cairo);
        if (quad.crop) {
            setMatrix(cairo, toBand * *quad.crop);
            cairo_rectangle(cairo, 0, 0, 1, 1);
            cairo_clip(cairo);
        }
        setMatrix(cairo, toBand * quad.matrix);
        quad.image ? drawImage(cairo, quad) : drawColour(cairo, quad);
        cairo_restore(cairo);
    }
}

} // namespace

CairoContext cairoContextOn(Image& image)
{
    image.editPixels();
    return {cairo_create(surfaceOver(image, image.rect()).get()), cairo_destroy};
}

void composite(const DrawList& quads, Image& target)
{
    // Large pictures are drawn in bands side by side, for which every image has to be unpacked beforehand.
    constexpr int pixelsPerBand = 250'000;
    constexpr int mostBands = 8;
    for (const Quad& quad : quads) {
        if (quad.image)
            quad.image->pixels();
    }
    const int bands = std::clamp(int(target.editPixels().size() / pixelsPerBand), 1, mostBands);
    const auto band = [&](int index) {
        const auto row = [&](int edge) { return std::floor(target.rect().height * edge / bands); };
        return Rect::between(0, row(index), target.rect().width, row(index + 1));
    };
    std::vector<std::jthread> others;
    for (int index = 1; index < bands; ++index)
        others.emplace_back([&, index] { drawBand(quads, target, band(index)); });
    drawBand(quads, target, band(0));
}

void savePng(const Image& image, const std::filesystem::path& path)
{
    if (cairo_surface_write_to_png(surfaceOver(image, image.rect()).get(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace platform
