#pragma once

#include "platform/DrawList.h"

#include <SDL.h>

namespace platform {

// Puts a draw list into the window: on the graphics card if there is one, else through SDL's software renderer.
// On the card the picture is kept between frames, and a new one is painted only where it differs from the last.
class Painter {
public:
    explicit Painter(SDL_Window*);

    Size outputSize() const;
    // The quads are in the viewport's pixels; outside the viewport the window is black.
    void paint(const DrawList&, const SDL_Rect& viewport);
    void present() { SDL_RenderPresent(renderer.get()); }
    // After a device reset. Each texture is made again when it is next drawn, and the next picture is painted whole.
    void texturesWereLost();
    // The next picture is painted whole, as though none had been painted before.
    void forgetPicture() { painted.reset(); }
    // Every pixel written since the window opened, each counted as often as it was written: what the rasteriser paid.
    double pixelsFilled() const { return filled; }

    SDL_Renderer* sdlRenderer() const { return renderer.get(); }

private:
    using TexturePtr = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

    struct Upload {
        TexturePtr texture;
        int generation;
    };

    SDL_Texture* textureOf(const Image&);
    SDL_Texture* frameOf(Size);
    void paintOnCard(const DrawList&, Size);
    void paintPart(const DrawList&, const std::vector<Rect>& footprints, const Rect& part);
    void paintInSoftware(const DrawList&, Size);
    void addTriangles(const Quad&);
    void flushTriangles(const Image*);

    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer;
    bool accelerated = false;
    int generation = 0;
    std::vector<SDL_Vertex> vertices;
    std::optional<Image> canvas;
    // On the card: the picture last painted, and the quads it was painted from.
    TexturePtr frame {nullptr, SDL_DestroyTexture};
    Size frameSize;
    std::optional<DrawList> painted;
    double filled = 0;
};

} // namespace platform
