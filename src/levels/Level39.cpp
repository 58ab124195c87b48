#include "levels/Level.h"

namespace mox {

namespace {

// The study at night: Mox at the owner's computer, wanting his fish video. Two of the desktop's apps only pass the
// time; the razor by the keyboard is the owner's, and whiskers are not for shaving.
class Level39 : public Level {
    void setBackground() override { addImage("Lvl39_Fon", {137.5, 370}); }

    void setObjects() override
    {
        cat = addAnimated("Lvl39_Musya", Tappable);
        cat->image->setScale(1.292);
        monitor = addAnimated("Lvl39_Monitor");
        addAnimated("lvl39_keyboard", Tappable);
        razor = addAnimated("Lvl39_razor", Tappable);
        addAnimated("Lvl39_glass", Tappable | Held);
        mox = addAnimated("Lvl39_Mox", Tappable);
        mox->image->setScale(1.099);
        chat = addTapArea("vk", {578, 175}, 65);
        camera = addTapArea("inst", {706, 175}, 65);
        video = addTapArea("youtube", {856, 181}, 75);

        onTap(chat, [this] { openApp("vk"); });
        onTap(camera, [this] { openApp("inst"); });
        onTap(video, [this] { playVideo(); });
        onTap(razor, [this] { shaveWhiskers(); });
    }

    void showMarkers() override { tapHint({850, 180}); }

    // The app plays on the screen and closes again by itself.
    void openApp(std::string_view app)
    {
        if (busy)
            return;
        busy = true;
        play(monitor, app, [this] { busy = false; });
    }

    // What does not lead to the video may still be played with: the keyboard and the glass.
    void playVideo()
    {
        if (busy)
            return;
        for (const TapArea& icon : {chat, camera, video})
            icon->removeSelf();
        // A tap on him would cut his kiss short, and the win screen would open on whatever it had set instead.
        for (const Animated& object : {razor, cat, mox})
            takeTaps(object, false);
        takeBarDown();
        play(monitor, "vid", Held, [this] { play(mox, "win", Held, [this] { setWinTimer(); }); });
    }

    void shaveWhiskers()
    {
        beginFailure();
        play(mox, "whiskers", Held, [this] { setFail(); });
    }

    Animated cat, monitor, razor, mox;
    TapArea chat, camera, video;

    bool busy = false; // A short app plays on the screen.
};

const Registered<Level39> registered({.content = 39});

} // namespace

} // namespace mox
