#pragma once

#include "platform/Runtime.h"
#include "platform/sdl/Options.h"
#include "platform/sdl/Painter.h"

namespace platform {

// A real window. The virtual screen is fixed at launch and scaled into whatever shape the window takes.
class SdlHost : public Host {
public:
    // Throws when there is no display or there are no assets.
    SdlHost(const char* title, const Options&);

    // Until the application is closed.
    void run();
    // Draws, waits for the next frame's time, takes the input and runs that frame.
    void runFrame();

    void handle(const SDL_Event&);
    // Does nothing, and answers false, while the picture is the one already in the window.
    bool drawIfChanged();
    bool closed() const { return closing; }
    Painter& windowPainter() { return painter; }

    AudioDevice& audioDevice() override { return *speakers; }
    Disk& disk() override { return storage; }
    double pixelDensity() const override;
    void openLink(const std::string& url) override;
    // SDL has no call that turns the screen; it keeps to the orientations that its hint allows.
    void setOrientation(Orientation) override { lockLandscape(); }
    void lockLandscape() override;

private:
    // Set before any other thread runs, for the whole process.
    struct Allocator {
        Allocator();
    };
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    Milliseconds elapsed() const { return Milliseconds(SDL_GetTicks64() - launch); }
    void sleepUntil(Milliseconds);
    SDL_Rect viewport() const;
    Point toScreen(double windowFractionX, double windowFractionY) const;
    Point mouseToScreen(int x, int y) const;
    void handleKeyDown(const SDL_KeyboardEvent&);
    void handleMouseButton(const SDL_MouseButtonEvent&);
    void handleFinger(const SDL_TouchFingerEvent&);
    void handleWindow(const SDL_WindowEvent&);
    void setFocused(bool);
    void updateCursor();

    Allocator allocator;
    std::filesystem::path folderOfAssets = findFolderOfAssets();
    Video video;
    Size screen;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)> hand;
    Painter painter;
    std::unique_ptr<AudioDevice> speakers;
    Disk storage;
    Runtime platform;

    Uint64 launch = SDL_GetTicks64();
    std::int64_t frame = 0;
    DrawList picture;
    DrawList pictureInWindow;
    Orientation orientation = Orientation::Unknown;
    bool windowIsStale = true;
    bool focused = true;
    bool closing = false;
};

} // namespace platform
