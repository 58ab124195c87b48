#include "levels/Level.h"

#include <array>

namespace mox {

namespace {

// The living room at night: Mox is glued to the television. Zap round to the show in which he is the star, and pull
// the plug while it is on. The ghost on the washing line must never be let out.
class Level14 : public Level {
    enum Channel : unsigned { Off, News, Cucumber, Star, Ghost };

    static constexpr int failDelay = 400;
    static constexpr unsigned waitingLoop = 5; // The loop after the crash; each channel's loop has its number.
    static constexpr int unseenCrashFrames = 30; // The crash stops this many frames short of its end.
    static constexpr Point screen = {591, 265};

    void setBackground() override { addRasterised("Lvl14_Fon", {-59, -82.5}); }

    void setObjects() override
    {
        socket = addAnimated("socket_14");
        addDrawer("interior_14", {-40, 252});
        tv = addAnimated("tv_14", Tappable);
        channel[Ghost] = addAnimated("channel_girl_14");
        channel[Cucumber] = addAnimated("channel_cucum_14");
        channel[Star] = addAnimated("channel_mox_14");
        channel[News] = addAnimated("channel_news_14");
        mox = addAnimated("mox_14");
        plug = addSwipeArea(socket, Direction::Right, {191.5, 475.5}, 80);
        plug->threshold = 500;

        for (const Channel shown : {News, Cucumber, Star, Ghost})
            onTap(channel[shown], [this, shown] { switchTo(next(shown)); });
        onTap(tv, [this] { socketSwapped ? crashThroughTv() : switchTo(News); });
        onSwipe(plug, [this] { pullPlug(); });
        switchTo(News);
    }

    // The channel's own loop plays already; a restart of the sounds adds none until the next switch.
    void begin() override { sounds().loopedSound = 0; }

    void showMarkers() override
    {
        if (hintProgress == 0 && channelOpened == Star)
            swipeHint({203, 475}, {1068, 405});
        else
            tapHint(screen);
    }

    // Between the pull and the crash the one marker there is would be the swipe just made: nothing is shown and no
    // hint is spent, however the hint pause before the pull ends.
    static Channel next(Channel shown) { return shown == Ghost ? News : Channel(shown + 1); }
    static Channel previous(Channel shown) { return shown == News ? Ghost : Channel(shown - 1); }

    void switchTo(Channel wanted)
    {
        sounds().playSound("change");
        for (const Channel other : {News, Cucumber, Star, Ghost}) {
            if (other != wanted) {
                play(channel[other], "idle");
                channel[other]->image->visible = false;
            }
        }
        if (wanted != Off)
            tuneIn(wanted);
        takeTaps(plug, wanted == Star);
        // The ghost's and the cucumber's shows draw Mox themselves, so that he can jump at what comes out of the set;
        // he still takes taps as he did.
        mox->image->alpha = wanted == Cucumber || wanted == Ghost ? 0 : 1;
        channelOpened = wanted;
        switchLoop(wanted == Off ? waitingLoop : unsigned(wanted));
    }

    void tuneIn(Channel wanted)
    {
        const Animated& shown = channel[wanted];
        shown->image->visible = true;
        wanted == Ghost ? play(shown, "play", Held, [this] { letGhostOut(); }) : play(shown, "play");
        takeTaps(shown, true);
        arm(shown);
        const Animated& left = channel[previous(wanted)];
        takeTaps(left, false);
        disarm(left);
        if (wanted == News)
            left->animationTriggerCocked = false; // The ghost hangs on her line again.
        if (wanted == Star) {
            play(mox, "clicked");
            takeTaps(mox, true);
        } else if (wanted == Ghost) {
            takeTaps(mox, false);
        }
    }

    void letGhostOut()
    {
        if (almostFailed)
            return;
        beginFailure();
        almostFailed = true;
        play(channel[Ghost], "play2", Held, [this] { setFail(failDelay); });
    }

    // Mox yanks the lead, and the picture dies the moment the plug comes out. Both are drawn over the set and over him,
    // while the star's show plays out its round unseen.
    void pullPlug()
    {
        hintsHeld = noHint = true; // Until the crash.
        stopClicks();
        play(socket, "clicked", Held, [this] { lettingGo(); });
        unplugged = addImage("Lvl14_unplugged", {0, 0}, view().mainLayer);
        unplugged->playOnce();
        mox->image->alpha = 0;
    }

    // With the power gone the star's show runs to the end of its round, and no further.
    void lettingGo()
    {
        socketSwapped = noHint = true;
        channel[Star]->isLooped = false;
        whenEnds(channel[Star], [this] { crash(); });
    }

    void crash()
    {
        hintsHeld = noHint = false;
        hintProgress = 1;
        switchTo(Off);
        mox->removeSelf(); // The crash draws him from here on, and the set as the pull left it.
        unplugged->visible = false;
        crashPicture = addAnimated("Lvl14_win_2", Tappable);
        crashClip().stop();
        crashClip().inner("Lvl14_dying").playOnce(); // Mox looks round at what he has done; then he waits by the dot.
        play(tv, "idle"); // A tap before the pull left it on "clicked", which would swallow the next one.
        takeTaps(tv, true);
        arm(tv);
        onTap(crashPicture, [this] { crashThroughPicture(); });
    }

    void crashThroughPicture()
    {
        beginWin();
        playCrash();
        sounds().playSound("win");
    }

    void crashThroughTv()
    {
        beginWin();
        playCrash();
    }

    // The crash plays on its own timeline and is stopped before its last frames.
    void playCrash()
    {
        platform::Clip& clip = crashClip();
        clip.play();
        const auto watcher = std::make_shared<Task>();
        *watcher = everyFrame([this, &clip, watcher] {
            if (clip.currentFrame() <= clip.totalFrames() - unseenCrashFrames)
                return;
            watcher->cancel();
            clip.stop();
            setWinTimer();
        });
    }

    platform::Clip& crashClip() const { return crashPicture->image->inner("Lvl14_crash"); }

    void preWin() override
    {
        sounds().fadeSoundsAway();
        Level::preWin();
    }

    Animated socket, tv, mox, crashPicture;
    platform::Clip* unplugged = nullptr;
    std::array<Animated, 5> channel; // By channel; none for Off.
    SwipeArea plug;

    Channel channelOpened = News;
    bool socketSwapped = false; // The plug is out: the socket's animation has ended.
    bool almostFailed = false;
};

const Registered<Level14> registered({
    .content = 14,
    .music = false,
    .loops = {{1, "nuvar", 7964}, {2, "earth power", 4500}, {3, "upchk"}, {4, "ring"}, {5, "loop win"}},
    .drawerClips = {{"interior_14", "lvl14_interior"}},
});

} // namespace

} // namespace mox
