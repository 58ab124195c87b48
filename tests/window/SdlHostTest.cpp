/*
 * Runs the SDL host in a real window, once for each renderer, and checks what it paints and how it
 * passes events to the stage. The fixture owns the host and puts one root node on its stage, to
 * which tests add what they want drawn. Painted frames are read back and compared with the
 * software compositor's picture of the same draw list. Events go straight to the host's handler,
 * except for the resize, which travels through SDL's queue.
 */
#include "platform/sdl/SdlHost.h"
#include "platform/Compositor.h"
#include "platform/Shape.h"
#include "platform/TestClips.h"

#include <gmock/gmock.h>

using namespace platform;
using testing::ElementsAre;

namespace {

// A window whose renderer is the parameter.
struct Window : testing::TestWithParam<const char*> {
    Window()
    {
        // Has to come before the host is made, as SDL reads the hint when it creates the renderer.
        // That is why the host is an optional, filled in here.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
        host.emplace("test", Options {{400, 300}});
        stage = runtime().stage.get();
        stage->addChild(root);
    }

    SDL_Renderer* renderer() { return host->windowPainter().sdlRenderer(); }

    Image painted(const DrawList& quads)
    {
        host->windowPainter().paint(quads, {0, 0, 400, 300});
        Image picture({400, 300});
        // A row is 400 pixels of four bytes, without padding.
        SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, picture.editPixels().data(), 400 * 4);
        return picture;
    }

    void send(
        Uint32 type, const std::function<void(SDL_Event&)>& fill = [](SDL_Event&) {})
    {
        SDL_Event event {};
        event.type = type;
        fill(event);
        host->handle(event);
    }

    std::optional<SdlHost> host;
    Stage* stage;
    NodePtr root = std::make_shared<Node>();
};

// Counts pixels whose blue, green or red differs by more than 24; alpha is ignored. Channels of
// 128 and 152 still pass as equal. Both images must have the same size.
int pixelsThatDiffer(const Image& a, const Image& b)
{
    int count = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        const auto differs = [&](int shift) {
            return std::abs(int(a.pixels()[i] >> shift & 0xff) - int(b.pixels()[i] >> shift & 0xff)) > 24;
        };
        count += differs(0) || differs(8) || differs(16);
    }
    return count;
}

TEST_P(Window, DrawsWhatTheCompositorDrawsAlsoAfterADeviceResetOrOnceItsPicturesAreLetGo)
{
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer(), &info);
    // The hint is a wish that SDL may pass over for another renderer, and the test would then
    // prove nothing about this one.
    ASSERT_STREQ(info.name, GetParam());

    root->addChild(std::make_shared<Shape>(std::vector<Shape::Fill> {{{20, 20, 200, 200}, 0x800000ff}}));
    const ClipPtr clip = testBundle().create("cropped");
    clip->moveTo({150, 30});
    clip->rotation = 25;
    clip->setScale(2);
    clip->alpha = 0.7;
    root->addChild(clip);
    DrawList quads;
    runtime().draw(quads);
    Image expected({400, 300}, black);
    composite(quads, expected);

    // Only the edges, which one smooths and the other does not, may differ.
    EXPECT_LT(pixelsThatDiffer(painted(quads), expected), 500);
    const auto before = quads.back().image->texture;
    send(SDL_RENDER_DEVICE_RESET);
    EXPECT_LT(pixelsThatDiffer(painted(quads), expected), 500);
    // A picture that had a texture before the reset must have been given a new one.
    EXPECT_TRUE(!before || quads.back().image->texture != before);

    root->letGoOfPictures();
    EXPECT_FALSE(quads.back().image->texture);
    // The same draw list has to paint again with the texture gone, so it must be made anew on
    // demand.
    EXPECT_LT(pixelsThatDiffer(painted(quads), expected), 500);
}

TEST_P(Window, DrawsOnlyWhatHasChanged)
{
    const ClipPtr clip = testBundle().create("flag");
    root->addChild(clip);
    EXPECT_TRUE(host->drawIfChanged());
    EXPECT_FALSE(host->drawIfChanged());
    clip->x += 1;
    EXPECT_TRUE(host->drawIfChanged());
    // Nothing on the stage has changed, but an exposed window has lost its contents and must be
    // painted again.
    send(SDL_WINDOWEVENT, [](SDL_Event& e) { e.window.event = SDL_WINDOWEVENT_EXPOSED; });
    EXPECT_TRUE(host->drawIfChanged());
}

TEST_P(Window, KeepsItsVirtualScreenAndMapsThePointerBackWhenResized)
{
    SDL_SetWindowSize(SDL_RenderGetWindow(renderer()), 1000, 600);
    // Resizing leaves its events in SDL's queue, and no frame runs here to fetch them.
    for (SDL_Event event; SDL_PollEvent(&event);)
        host->handle(event);
    EXPECT_EQ(stage->size(), (Size {400, 300}));

    // 400 x 300 fits into 1000 x 600 at scale 2 and leaves bars of 100 pixels left and right. So x
    // is (300 - 100) / 2 = 100 and y is 100 / 2 = 50.
    send(SDL_MOUSEMOTION, [](SDL_Event& e) { e.motion.x = 300, e.motion.y = 100; });
    EXPECT_NEAR(stage->pointer().x, 100, 0.01);
    EXPECT_NEAR(stage->pointer().y, 50, 0.01);
    EXPECT_FALSE(stage->supportsMultiTouch());

    // SDL gives finger positions as fractions of the window: 0.9 of 1000 is 900, and (900 - 100) /
    // 2 = 400, the right edge of the stage.
    send(SDL_FINGERDOWN, [](SDL_Event& e) { e.tfinger.x = 0.9F, e.tfinger.y = 0.5F; });
    EXPECT_NEAR(stage->pointer().x, 400, 0.01);
    EXPECT_TRUE(stage->supportsMultiTouch());
}

TEST_P(Window, BothBackKeysCloseItUnlessTheyAreClaimed)
{
    std::vector<int> codes;
    Subscription claim = stage->keyDown.listen([&](KeyEvent& key) {
        codes.push_back(key.code);
        key.preventDefault();
    });
    for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK})
        send(SDL_KEYDOWN, [&](SDL_Event& e) { e.key.keysym.sym = key; });
    // Listeners get the same code for both keys.
    EXPECT_THAT(codes, ElementsAre(16777238, 16777238));
    EXPECT_FALSE(host->closed());
    claim.cancel();
    send(SDL_KEYDOWN, [](SDL_Event& e) { e.key.keysym.sym = SDLK_ESCAPE; });
    EXPECT_TRUE(host->closed());
}

TEST_P(Window, LosingTheFocusAndMinimisingAreOneLoss)
{
    std::string told;
    const auto lost = stage->focusLost.listen([&] { told += "lost "; });
    const auto back = stage->focusReturned.listen([&] { told += "back "; });
    // Minimising follows a loss of focus here and must not be told a second time.
    for (const auto what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED})
        send(SDL_WINDOWEVENT, [&](SDL_Event& e) { e.window.event = what; });
    EXPECT_EQ(told, "lost back ");
}

INSTANTIATE_TEST_SUITE_P(Renderers, Window, testing::Values("opengl", "software"));

} // namespace
