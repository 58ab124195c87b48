/*
 * Draws a list of quads through an SDL renderer by one of two paths, chosen once in the
 * constructor. If the renderer accepts the premultiplied blend mode, each quad is clipped to a
 * polygon, split into triangles and sent with its neighbours that share an image. Otherwise the
 * quads are composited into one canvas image, which is copied to the window. Both paths take their
 * textures from an upload kept on the image, which counts only while its generation is the
 * painter's own.
 */
#include "platform/sdl/Painter.h"

#include "platform/Compositor.h"

namespace platform {

namespace {

// The result is source + target * (1 - source alpha), so colours must arrive already multiplied by
// their alpha.
SDL_BlendMode premultipliedBlend()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Convex. Cutting a quadrilateral along four lines leaves at most eight corners.
struct Polygon {
    std::array<Point, 12> corners;
    std::size_t count = 0;

    // Keeps the side on which the measure, a linear function of the point, is not negative.
    template<typename Measure> Polygon cut(Measure measure) const
    {
        Polygon kept;
        // One corner can add two to the result, so the loop goes on only while two places are
        // free.
        for (std::size_t i = 0; i < count && kept.count + 2 <= corners.size(); ++i) {
            const Point from = corners[i];
            const Point to = corners[(i + 1) % count];
            if (measure(from) >= 0)
                kept.corners[kept.count++] = from;
            // The edge crosses the line here. Measures of 3 and -1 put the crossing at 3 / (3 +
            // 1), three quarters of the way; the signs differ, so the divisor is never zero.
            if ((measure(from) >= 0) != (measure(to) >= 0))
                kept.corners[kept.count++] = from + (to - from) * (measure(from) / (measure(from) - measure(to)));
        }
        return kept;
    }
};

// What shows of the quad, in its own pixels.
Polygon outlineOf(const Quad& quad)
{
    Polygon outline {{}, 4};
    std::ranges::copy(quad.localRect().corners(), outline.corners.begin());
    if (!quad.crop)
        return outline;
    // Takes a point from the quad's pixels to the crop's unit square. What shows has x and y from
    // 0 to 1 there, and each cut below keeps one of those four bounds.
    const Matrix toUnit = quad.crop->inverted() * quad.matrix;
    return outline.cut([&](Point p) { return toUnit.map(p).x; })
        .cut([&](Point p) { return toUnit.map(p).y; })
        .cut([&](Point p) { return 1 - toUnit.map(p).x; })
        .cut([&](Point p) { return 1 - toUnit.map(p).y; });
}

SDL_Color premultiplied(Colour colour, float opacity)
{
    // Half opacity on 0x80ff0000 gives 0.5 * 128 / 255, about 0.251, so red and alpha both come
    // out as 64.
    const float alpha = std::min(opacity, 1.0F) * float(colour >> 24) / 255;
    const auto channel = [&](Colour value) { return Uint8(std::lround(float(value & 0xff) * alpha)); };
    return {channel(colour >> 16), channel(colour >> 8), channel(colour), channel(0xff)};
}

} // namespace

Painter::Painter(SDL_Window* window)
    : renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED), SDL_DestroyRenderer)
{
    if (!renderer)
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer)
        throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
    // The software renderer knows no such blending, and neither does it filter turned sprites.
    accelerated = SDL_SetRenderDrawBlendMode(renderer.get(), premultipliedBlend()) == 0;
}

Size Painter::outputSize() const
{
    Size size;
    SDL_GetRendererOutputSize(renderer.get(), &size.width, &size.height);
    return size;
}

void Painter::paint(const DrawList& quads, const SDL_Rect& viewport)
{
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    // SDL clears the whole target whatever the viewport, so the margins turn black too.
    SDL_RenderSetViewport(renderer.get(), &viewport);
    accelerated ? paintOnCard(quads) : paintInSoftware(quads, {viewport.w, viewport.h});
    SDL_RenderSetViewport(renderer.get(), nullptr);
}

SDL_Texture* Painter::textureOf(const Image& image)
{
    // An upload from before a device reset has a lower generation and is replaced below.
    if (auto* upload = static_cast<Upload*>(image.texture.get()); upload && upload->generation == generation)
        return upload->texture.get();
    const auto [width, height] = image.size();
    SDL_Texture* texture
        = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, image.pixels().data(), width * int(sizeof(Colour)));
    // The canvas is finished when it is copied, so without a card its pixels simply replace what
    // is there.
    SDL_SetTextureBlendMode(texture, accelerated ? premultipliedBlend() : SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    image.texture = std::make_shared<Upload>(Upload {{texture, SDL_DestroyTexture}, generation});
    image.forgetPixels();
    return texture;
}

void Painter::paintOnCard(const DrawList& quads)
{
    // Side by side, so that a new screen waits for its largest page and not for the sum of them.
    for (const Quad& quad : quads) {
        if (quad.image && !quad.image->texture)
            quad.image->startUnpacking();
    }
    const Image* batch = nullptr;
    for (const Quad& quad : quads) {
        // The triangles gathered so far belong to the previous image and must go out before the
        // batch changes. Only neighbours are joined, which keeps the order of the list and so what
        // covers what.
        if (quad.image != batch)
            flushTriangles(batch);
        batch = quad.image;
        addTriangles(quad);
    }
    flushTriangles(batch);
}

void Painter::addTriangles(const Quad& quad)
{
    const Polygon outline = outlineOf(quad);
    const Rect page = quad.image ? quad.image->rect() : unitSquare;
    const SDL_Color colour = premultiplied(quad.colour, quad.alpha);
    // A fan from the first corner, which works because the outline is convex: four corners give
    // 0-1-2 and 0-2-3. A quad cropped down to fewer than three corners adds nothing.
    for (std::size_t i = 2; i < outline.count; ++i) {
        for (const Point corner : {outline.corners[0], outline.corners[i - 1], outline.corners[i]}) {
            const Point place = quad.matrix.map(corner);
            // Texture coordinates are fractions of the page: a source at 100 and a corner at 28 on
            // a page 512 wide give 0.25.
            const SDL_FPoint texel {float(std::clamp((quad.source.x + corner.x) / page.width, 0.0, 1.0)),
                float(std::clamp((quad.source.y + corner.y) / page.height, 0.0, 1.0))};
            vertices.push_back({{float(place.x), float(place.y)}, colour, texel});
        }
    }
}

void Painter::flushTriangles(const Image* image)
{
    if (vertices.empty())
        return;
    SDL_Texture* texture = image ? textureOf(*image) : nullptr;
    SDL_RenderGeometry(renderer.get(), texture, vertices.data(), int(vertices.size()), nullptr, 0);
    vertices.clear();
}

void Painter::paintInSoftware(const DrawList& quads, Size size)
{
    if (!canvas || canvas->size() != size)
        canvas.emplace(size);
    std::ranges::fill(canvas->editPixels(), black);
    composite(quads, *canvas);
    SDL_RenderCopy(renderer.get(), textureOf(*canvas), nullptr, nullptr);
}

} // namespace platform
