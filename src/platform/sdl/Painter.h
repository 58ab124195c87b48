#pragma once

#include "platform/DrawList.h"

#include <SDL.h>

namespace platform {

// Puts a draw list into the window: on the graphics card if there is one, else through SDL's software renderer.
class Painter {
public:
    explicit Painter(SDL_Window*);

    Size outputSize() const;
    // The quads are in the viewport's pixels; outside the viewport the window is black.
    void paint(const DrawList&, const SDL_Rect& viewport);
    void present() { SDL_RenderPresent(renderer.get()); }
    // After a device reset. Each texture is made again when it is next drawn.
    void texturesWereLost() { ++generation; }

    SDL_Renderer* sdlRenderer() const { return renderer.get(); }

private:
    using TexturePtr = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

    struct Upload {
        TexturePtr texture;
        int generation;
    };

    SDL_Texture* textureOf(const Image&);
    void paintOnCard(const DrawList&);
    void paintInSoftware(const DrawList&, Size);
    void addTriangles(const Quad&);
    void flushTriangles(const Image*);

    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer;
    bool accelerated = false;
    int generation = 0;
    std::vector<SDL_Vertex> vertices;
    std::optional<Image> canvas;
};

} // namespace platform
