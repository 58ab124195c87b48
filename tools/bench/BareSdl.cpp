// The yardsticks: the least that SDL itself needs for the same job.

#include "bench/Measure.h"

namespace bench {

using namespace platform;

namespace {

using Texture = std::shared_ptr<SDL_Texture>;

// Triangles that one SDL call can draw, because they share a texture; null stands for plain quads.
struct Batch {
    Texture texture;
    std::vector<SDL_Vertex> vertices = {};
};

// Gives up the image's own pixels once the texture has its copy. The texture belongs to this
// renderer and must not be used with another.
Texture upload(SDL_Renderer* renderer, const Image& image)
{
    const auto [width, height] = image.size();
    Texture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height),
        SDL_DestroyTexture);
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels().data(), width * int(sizeof(Colour)));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    image.forgetPixels();
    return texture;
}

// Only neighbours share a batch, since the order of drawing must hold: quads with the images A, A,
// B, A make three batches, though A is uploaded once.
std::vector<Batch> batchesOf(SDL_Renderer* renderer, const DrawList& quads)
{
    // The null entry keeps quads without an image from being uploaded.
    std::map<const Image*, Texture> textures {{nullptr, nullptr}};
    std::vector<Batch> batches;
    for (const Quad& quad : quads) {
        if (!textures.contains(quad.image))
            textures[quad.image] = upload(renderer, *quad.image);
        if (batches.empty() || batches.back().texture != textures[quad.image])
            batches.push_back({textures[quad.image]});
        // A plain quad has no page; any size above zero will do, as its texture coordinates go
        // unused.
        const Rect page = quad.image ? quad.image->rect() : Rect {0, 0, 1e5, 1e5};
        // Two triangles for each quad, which meet along the line from corner 0 to corner 2.
        for (const int index : {0, 1, 2, 0, 2, 3}) {
            const Point corner = quad.localRect().corners().at(index);
            const Point place = quad.matrix.map(corner);
            // The place on the screen goes through the matrix, the place in the texture does not:
            // a source at x 100 with a corner at 20 on a page 400 wide gives 120 / 400 = 0.3.
            batches.back().vertices.push_back({{float(place.x), float(place.y)}, {255, 255, 255, 255},
                {float((quad.source.x + corner.x) / page.width), float((quad.source.y + corner.y) / page.height)}});
        }
    }
    return batches;
}

// Reading a pixel back waits until the frame is really drawn.
void finishFrame(SDL_Renderer* renderer)
{
    const SDL_Rect corner {0, 0, 1, 1};
    Colour pixel = 0;
    // Must come before the present, after which the back buffer's contents can't be relied on.
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    SDL_RenderPresent(renderer);
}

} // namespace

// The batches are made once, outside the timing, so the bare side pays for drawing alone, while
// the host's side also builds its list in every round. The two take turns, so that a slow spell of
// the machine hits both, and the medians are compared.
double drawingOverhead(SdlHost& host)
{
    Painter& painter = host.windowPainter();
    SDL_Renderer* renderer = painter.sdlRenderer();
    DrawList quads;
    runtime().draw(quads);
    const auto batches = batchesOf(renderer, quads);
    std::vector<double> ours, bare;
    for (int round = 0; round < 25; ++round) {
        const Stopwatch first;
        runtime().draw(quads);
        painter.paint(quads, {0, 0, painter.outputSize().width, painter.outputSize().height});
        finishFrame(renderer);
        ours.push_back(first.milliseconds());

        const Stopwatch second;
        SDL_RenderClear(renderer);
        for (const auto& [texture, vertices] : batches)
            SDL_RenderGeometry(renderer, texture.get(), vertices.data(), int(vertices.size()), nullptr, 0);
        finishFrame(renderer);
        bare.push_back(second.milliseconds());
    }
    return percentile(ours, 0.5) / percentile(bare, 0.5);
}

double coresOfBareFill(SdlHost& host, int frames)
{
    SDL_Renderer* renderer = host.windowPainter().sdlRenderer();
    const Size output = host.windowPainter().outputSize();
    const Texture texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, output.width, output.height),
        SDL_DestroyTexture);
    const std::vector<Colour> pixels(std::size_t(output.width) * std::size_t(output.height), 0xff8060a0);
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), output.width * int(sizeof(Colour)));
    const Stopwatch watch;
    const double before = processorMilliseconds();
    for (int frame = 0; frame < frames; ++frame) {
        const Stopwatch thisFrame;
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture.get(), nullptr, nullptr);
        finishFrame(renderer);
        // Holds the loop to 30 frames a second: after 10 ms of work it waits 23 ms. The max keeps
        // a late frame from turning a negative wait into a huge unsigned one.
        SDL_Delay(Uint32(std::max(0.0, 1000.0 / 30 - thisFrame.milliseconds())));
    }
    // Processor time over real time: 150 ms of work within 3000 ms is 0.05 cores.
    return (processorMilliseconds() - before) / watch.milliseconds();
}

void showBareWindow(Size size)
{
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("bare", 0, 0, size.width, size.height, 0), -1, 0);
    const BundlePtr bundle
        = std::make_shared<Bundle>(Bundle::parse(readFile(findFolderOfAssets() / "assets/art/5.bundle")));
    // The widest page stands for the largest. The bundle must hold at least one.
    const auto largest = std::ranges::max(bundle->holdPages(), {}, [](const auto& page) { return page->size().width; });
    SDL_RenderCopy(renderer, upload(renderer, *largest).get(), nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

} // namespace bench
