#include "platform/sdl/SdlHost.h"

#include "platform/Log.h"
#include "platform/sdl/MixerDevice.h"

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

namespace {

Size virtualScreen(const Options& options)
{
    Size size = options.size;
    if (SDL_DisplayMode mode; options.fullscreen && SDL_GetDesktopDisplayMode(0, &mode) == 0)
        size = {mode.w, mode.h};
    // Nothing is drawn for a wider shape than this.
    size.width = std::min(size.width, size.height * 1762 / 768);
    return size;
}

// A window smaller than this shows nothing that a finger could hit; --size refuses it too.
constexpr Size smallestWindow {320, 200};

// What the window manager draws round a window: its title bar and borders.
struct Frame {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// Where a window of the virtual screen's shape fits on the display, with its frame, clear of the panels.
SDL_Rect placeOnDisplay(Size screen, int display, Frame frame)
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0)
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen.width, screen.height};
    const int roomX = usable.w - frame.left - frame.right;
    const int roomY = usable.h - frame.top - frame.bottom;
    const double shrink = std::min({1.0, double(roomX) / screen.width, double(roomY) / screen.height});
    const int width = std::max(smallestWindow.width, int(screen.width * shrink));
    const int height = std::max(smallestWindow.height, int(screen.height * shrink));
    return {usable.x + frame.left + (roomX - width) / 2, usable.y + frame.top + (roomY - height) / 2, width, height};
}

void showIcon(SDL_Window* window, const std::filesystem::path& file)
{
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(SDL_LoadBMP(file.c_str()), SDL_FreeSurface);
    if (icon)
        SDL_SetWindowIcon(window, icon.get());
    else
        trace("the window has no icon: " + file.string() + ": " + SDL_GetError());
}

SDL_Window* openWindow(const char* title, Size screen, bool fullscreen, const std::filesystem::path& icon)
{
    const Uint32 flags
        = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // The virtual screen keeps the size that was asked for; the window only shows it, as large as the display allows.
    const SDL_Rect place = placeOnDisplay(screen, 0, {});
    SDL_Window* window = SDL_CreateWindow(title, place.x, place.y, place.w, place.h, flags);
    if (!window)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    // At once, before the renderer and the sound take their time: the desktop shows the window as soon as it is made.
    showIcon(window, icon);
    SDL_SetWindowMinimumSize(window, smallestWindow.width, smallestWindow.height);
    // Once the window manager has framed the window, the frame must fit on the display too.
    if (Frame frame; !fullscreen
        && SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0
        && frame.top + frame.left + frame.bottom + frame.right > 0) {
        const SDL_Rect framed = placeOnDisplay(screen, std::max(0, SDL_GetWindowDisplayIndex(window)), frame);
        SDL_SetWindowSize(window, framed.w, framed.h);
        SDL_SetWindowPosition(window, framed.x, framed.y);
    }
    return window;
}

int keyCode(SDL_Keycode key)
{
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return keys::back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return keys::enter;
    case SDLK_F1: return keys::f1;
    case SDLK_BACKSPACE: return keys::backspace;
    default: return keys::other;
    }
}

Orientation orientationOf(int sdlOrientation)
{
    switch (sdlOrientation) {
    case SDL_ORIENTATION_LANDSCAPE: return Orientation::RotatedLeft;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return Orientation::RotatedRight;
    case SDL_ORIENTATION_PORTRAIT: return Orientation::Upright;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: return Orientation::UpsideDown;
    default: return Orientation::Unknown;
    }
}

} // namespace

SdlHost::Allocator::Allocator()
{
#ifdef __GLIBC__
    // Pages of sprites and sounds are decoded on threads of their own, megabytes at a time. Left to itself the C
    // library gives each such thread an arena, and after each large block is freed it raises the size from which it
    // maps blocks of their own: freed pages then stay in the process, which grew by some 20 MB with each scene
    // entered. A large block is always mapped, and so returned when freed, and a few arenas serve every thread.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_ARENA_MAX, 4);
#endif
}

SdlHost::Video::Video()
{
    // One finger is one press, never also a mouse press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    // Without a display SDL falls back on a driver that shows nothing, and nobody could ever close the game.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_Quit();
        throw std::runtime_error("no display: the game needs a desktop to open its window on");
    }
}

SdlHost::SdlHost(const char* title, const Options& options)
    : screen(virtualScreen(options))
    , window(openWindow(title, screen, options.fullscreen, folderOfAssets / "assets/icon.bmp"), SDL_DestroyWindow)
    , hand(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor)
    , painter(window.get())
    , speakers(openAudioDevice())
    , platform(*this, {screen, folderOfAssets, makeDataFolder("mox"), std::random_device()(), std::launch::async})
{
    SdlHost::lockLandscape();
}

void SdlHost::run()
{
    while (!closing)
        runFrame();
}

void SdlHost::runFrame()
{
    // Without focus the last picture stays, unless the window system has lost it.
    if (focused || windowIsStale)
        drawIfChanged();
    // The clock moves in whole frames, so the sleep's jitter never shows; frames lost to a stall are skipped.
    const std::int64_t next = std::max(frame + 1, elapsed() * framesPerSecond / 1000);
    sleepUntil(timeOfFrame(next));
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
    platform.runFrame(platform.clock.now() + timeOfFrame(next) - timeOfFrame(frame));
    frame = next;
}

void SdlHost::sleepUntil(Milliseconds time)
{
    // Loads follow one another, so each is answered as soon as it is done and not a frame later.
    while (platform.assets.busy() && elapsed() < time) {
        SDL_Delay(1);
        platform.assets.reportCompletions();
    }
    SDL_Delay(Uint32(std::max<Milliseconds>(0, time - elapsed())));
}

bool SdlHost::drawIfChanged()
{
    platform.draw(picture, Matrix::scaling(pixelDensity(), pixelDensity()));
    if (!windowIsStale && picture == pictureInWindow)
        return false;
    painter.paint(picture, viewport());
    painter.present();
    std::swap(picture, pictureInWindow);
    windowIsStale = false;
    return true;
}

double SdlHost::pixelDensity() const
{
    const Size output = painter.outputSize();
    return std::min(double(output.width) / screen.width, double(output.height) / screen.height);
}

SDL_Rect SdlHost::viewport() const
{
    const Size output = painter.outputSize();
    const auto width = int(std::lround(screen.width * pixelDensity()));
    const auto height = int(std::lround(screen.height * pixelDensity()));
    return {(output.width - width) / 2, (output.height - height) / 2, width, height};
}

Point SdlHost::toScreen(double windowFractionX, double windowFractionY) const
{
    const Size output = painter.outputSize();
    const SDL_Rect area = viewport();
    return Point {windowFractionX * output.width - area.x, windowFractionY * output.height - area.y}
    * (1 / pixelDensity());
}

Point SdlHost::mouseToScreen(int x, int y) const
{
    Size size;
    SDL_GetWindowSize(window.get(), &size.width, &size.height);
    return toScreen(double(x) / size.width, double(y) / size.height);
}

void SdlHost::handle(const SDL_Event& event)
{
    Stage& stage = *platform.stage;
    switch (event.type) {
    case SDL_QUIT: closing = true; break;
    case SDL_MOUSEMOTION:
        stage.pointerMove(mousePointer, mouseToScreen(event.motion.x, event.motion.y));
        updateCursor();
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleMouseButton(event.button); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
    case SDL_KEYDOWN: handleKeyDown(event.key); break;
    case SDL_KEYUP: stage.releaseKey(keyCode(event.key.keysym.sym)); break;
    case SDL_TEXTINPUT: stage.enterText(event.text.text); break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_APP_WILLENTERBACKGROUND: setFocused(false); break;
    case SDL_APP_DIDENTERFOREGROUND: setFocused(true); break;
    case SDL_DISPLAYEVENT:
        if (event.display.event == SDL_DISPLAYEVENT_ORIENTATION) {
            const Orientation before = std::exchange(orientation, orientationOf(event.display.data1));
            stage.orientationChanged.emit(before, orientation);
        }
        break;
    case SDL_RENDER_DEVICE_RESET:
    case SDL_RENDER_TARGETS_RESET:
        painter.texturesWereLost();
        windowIsStale = true;
        break;
    default: break;
    }
}

void SdlHost::handleKeyDown(const SDL_KeyboardEvent& event)
{
    const int code = keyCode(event.keysym.sym);
    if (event.repeat && code != keys::backspace)
        return;
    if (platform.stage->pressKey(code) && code == keys::back)
        closing = true;
}

void SdlHost::handleMouseButton(const SDL_MouseButtonEvent& event)
{
    if (event.button != SDL_BUTTON_LEFT)
        return;
    const Point position = mouseToScreen(event.x, event.y);
    if (event.type == SDL_MOUSEBUTTONDOWN)
        platform.stage->pointerDown(mousePointer, position);
    else
        platform.stage->pointerUp(mousePointer, position);
    updateCursor();
}

void SdlHost::handleFinger(const SDL_TouchFingerEvent& event)
{
    // A laptop's touchpad reports fingers too, but those move the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;
    const auto finger = PointerId(event.fingerId & 0x7fffffff);
    const Point position = toScreen(event.x, event.y);
    if (event.type == SDL_FINGERDOWN)
        platform.stage->pointerDown(finger, position);
    else if (event.type == SDL_FINGERMOTION)
        platform.stage->pointerMove(finger, position);
    else
        platform.stage->pointerUp(finger, position);
}

void SdlHost::handleWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: setFocused(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: setFocused(true); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Not every window manager keeps to the smallest size that the window asks for.
        if (event.data1 < smallestWindow.width || event.data2 < smallestWindow.height) {
            SDL_SetWindowSize(window.get(), std::max(event.data1, smallestWindow.width),
                std::max(event.data2, smallestWindow.height));
        }
        platform.stage->resized.emit();
        windowIsStale = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED: windowIsStale = true; break;
    default: break;
    }
}

void SdlHost::setFocused(bool hasFocus)
{
    if (std::exchange(focused, hasFocus) != hasFocus)
        (hasFocus ? platform.stage->focusReturned : platform.stage->focusLost).emit();
}

void SdlHost::updateCursor()
{
    SDL_Cursor* wanted = platform.stage->pointsAtHandCursor() ? hand.get() : SDL_GetDefaultCursor();
    if (wanted != SDL_GetCursor())
        SDL_SetCursor(wanted);
}

void SdlHost::openLink(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        report("cannot open " + url + ": " + SDL_GetError());
}

void SdlHost::lockLandscape()
{
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
}

} // namespace platform
