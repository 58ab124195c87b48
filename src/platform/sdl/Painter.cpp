#include "platform/sdl/Painter.h"

#include "platform/Compositor.h"
#include "platform/Damage.h"

namespace platform {

namespace {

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
        for (std::size_t i = 0; i < count && kept.count + 2 <= corners.size(); ++i) {
            const Point from = corners[i];
            const Point to = corners[(i + 1) % count];
            if (measure(from) >= 0)
                kept.corners[kept.count++] = from;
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
    const Matrix toUnit = quad.crop->inverted() * quad.matrix;
    return outline.cut([&](Point p) { return toUnit.map(p).x; })
        .cut([&](Point p) { return toUnit.map(p).y; })
        .cut([&](Point p) { return 1 - toUnit.map(p).x; })
        .cut([&](Point p) { return 1 - toUnit.map(p).y; });
}

SDL_Color premultiplied(Colour colour, float opacity)
{
    const float alpha = std::min(opacity, 1.0F) * float(colour >> 24) / 255;
    const auto channel = [&](Colour value) { return Uint8(std::lround(float(value & 0xff) * alpha)); };
    return {channel(colour >> 16), channel(colour >> 8), channel(colour), channel(0xff)};
}

// Of the pixels that a quad may touch, those it covers within the part: a turned quad covers less than its box.
double pixelsCovered(const Quad& quad, const Rect& footprint, const Rect& part)
{
    const double box = footprint.width * footprint.height;
    const double area = std::abs(quad.matrix.determinant()) * quad.source.width * quad.source.height;
    return box > 0 ? std::min(area, box) * part.width * part.height / box : 0;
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
    const Size size {viewport.w, viewport.h};
    if (accelerated) {
        paintOnCard(quads, size);
    } else {
        paintInSoftware(quads, size);
    }
    // What was in the window before is gone after every present, so the whole picture goes in again, black round it.
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    const Size output = outputSize();
    if (output != size) {
        SDL_RenderClear(renderer.get());
        filled += double(output.width) * output.height;
    }
    SDL_RenderCopy(renderer.get(), accelerated ? frame.get() : textureOf(*canvas), nullptr, &viewport);
    filled += double(size.width) * size.height;
}

void Painter::texturesWereLost()
{
    ++generation;
    frame.reset();
    painted.reset();
}

SDL_Texture* Painter::textureOf(const Image& image)
{
    if (auto* upload = static_cast<Upload*>(image.texture.get()); upload && upload->generation == generation)
        return upload->texture.get();
    const auto [width, height] = image.size();
    SDL_Texture* texture
        = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, image.pixels().data(), width * int(sizeof(Colour)));
    SDL_SetTextureBlendMode(texture, accelerated ? premultipliedBlend() : SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    image.texture = std::make_shared<Upload>(Upload {{texture, SDL_DestroyTexture}, generation});
    image.forgetPixels();
    return texture;
}

SDL_Texture* Painter::frameOf(Size size)
{
    if (frame && frameSize == size)
        return frame.get();
    frame.reset(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width, size.height));
    if (!frame)
        throw std::runtime_error(std::string("cannot keep the picture on the graphics card: ") + SDL_GetError());
    // Copied pixel for pixel into the window.
    SDL_SetTextureBlendMode(frame.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame.get(), SDL_ScaleModeNearest);
    frameSize = size;
    painted.reset();
    return frame.get();
}

void Painter::paintOnCard(const DrawList& quads, Size size)
{
    // Side by side, so that a new screen waits for its largest page and not for the sum of them.
    for (const Quad& quad : quads) {
        if (quad.image && !quad.image->texture)
            quad.image->startUnpacking();
    }
    SDL_SetRenderTarget(renderer.get(), frameOf(size));
    const Rect whole {0, 0, double(size.width), double(size.height)};
    const std::vector<Rect> parts = painted ? damageBetween(*painted, quads, whole) : std::vector {whole};
    if (!parts.empty()) {
        std::vector<Rect> footprints;
        footprints.reserve(quads.size());
        std::ranges::transform(quads, std::back_inserter(footprints), footprintOf);
        for (const Rect& part : parts)
            paintPart(quads, footprints, part);
    }
    SDL_SetRenderTarget(renderer.get(), nullptr);
    painted = quads;
}

// Black, then every quad that reaches the part, none of it outside.
void Painter::paintPart(const DrawList& quads, const std::vector<Rect>& footprints, const Rect& part)
{
    const SDL_Rect clip {int(part.x), int(part.y), int(part.width), int(part.height)};
    SDL_RenderSetClipRect(renderer.get(), &clip);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer.get(), &clip);
    SDL_SetRenderDrawBlendMode(renderer.get(), premultipliedBlend());
    filled += part.width * part.height;
    const Image* batch = nullptr;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const Rect reached = footprints[i].intersected(part);
        if (reached.empty())
            continue;
        filled += pixelsCovered(quads[i], footprints[i], reached);
        if (quads[i].image != batch)
            flushTriangles(batch);
        batch = quads[i].image;
        addTriangles(quads[i]);
    }
    flushTriangles(batch);
    SDL_RenderSetClipRect(renderer.get(), nullptr);
}

void Painter::addTriangles(const Quad& quad)
{
    const Polygon outline = outlineOf(quad);
    const Rect page = quad.image ? quad.image->rect() : unitSquare;
    const SDL_Color colour = premultiplied(quad.colour, quad.alpha);
    for (std::size_t i = 2; i < outline.count; ++i) {
        for (const Point corner : {outline.corners[0], outline.corners[i - 1], outline.corners[i]}) {
            const Point place = quad.matrix.map(corner);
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
    const Rect whole = canvas->rect();
    filled += whole.width * whole.height;
    for (const Quad& quad : quads) {
        const Rect footprint = footprintOf(quad);
        filled += pixelsCovered(quad, footprint, footprint.intersected(whole));
    }
}

} // namespace platform
