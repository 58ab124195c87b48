#include "levels/Level.h"

#include "menu/Menu.h"
#include "shell/Game.h"

namespace mox {

namespace {

// A winter evening in the sitting room. Whoever stirs while the man can see, or while he still has his slippers on,
// is told off with a paper dart. Put the light out, spirit the slippers away, and Mox dives into the beach on the
// wallpaper.
class Level22 : public Level {
    enum Stage { SlippersOff, BagDown, Rush };

    // The idle loops: each calm part first, then the looks that the others give what happens in the room. Each look
    // ends as its calm part begins.
    static constexpr Span moxCalm {1, 90};
    static constexpr Span moxLooksAtTheLamp {91, 130};
    static constexpr Span moxSniggers {131, 170};
    static constexpr Span manReading {1, 120};
    static constexpr Span manLooksAtTheLamp {121, 170};
    static constexpr Span musyaCalm {1, 90};
    static constexpr Span musyaSnubsMox {91, 150};
    static constexpr Span musyaJumpsAtTheLight {151, 200};
    static constexpr Span musyaGiggles {201, 250};
    static constexpr Span musyaWatchesMox {251, 310};
    // Each of the lamp's two lights sways calmly, after the pull that brings it on.
    static constexpr Span lampSwaying {1, 90};
    static constexpr Span lampPulled {91, 130};

    static constexpr double moxScale = 0.617;
    static constexpr double musyaScale = 0.5714;
    static constexpr int beachTime = 2500;
    static constexpr int winDelay = 10;

    void setBackground() override { addImage("Lvl22_Fon1", {-49.5, 590.5}); }

    void setObjects() override
    {
        lamp = addAnimated("Lvl22_Lamp", Tappable);
        mox = addAnimated("Lvl22_mox1", Tappable); // His taps only play "clicked".
        man = addAnimated("Lvl22_man");
        cat = addAnimated("Lvl22_Musya");
        scale(mox, moxScale);
        scale(cat, musyaScale);
        // The lamp's light and its dark fall on everybody in the room; neither takes a finger, so the lamp lies over
        // them and still only answers a tap on itself.
        moveToTop(lamp, view().mainLayer);
        idleLoop(lamp).playThenLoop(lampSwaying, lampSwaying);
        idleLoop(mox).playThenLoop(moxCalm, moxCalm);
        idleLoop(man).playThenLoop(manReading, manReading);
        musyaLooks(musyaCalm);
        const SwipeArea slippers = addSwipeArea(man, Direction::Left, {431, 605}, 95);
        const SwipeArea moxAtRest = addSwipeArea(mox, Direction::Left, {745, 584}, 135);
        addImage("Lvl22_blackout", {-31.5, -51}, view().foreLayer);

        onTap(lamp, [this] { switchLight(); });
        onSwipe(slippers, [this] { lightsOut ? takeSlippers() : tellOff(); });
        onSwipe(moxAtRest, [this] { noSlippers ? getReady() : tellOff(); });
        // His taps are not reported, but Musya sees him long for the beach all the same, and is not impressed.
        listen(*mox->image, Pointer::Click, [this](PointerEvent&) {
            if (mox->isClickable() && !showing(idleLoop(cat), musyaSnubsMox))
                musyaLooks(musyaSnubsMox);
        });
    }

    void showMarkers() override
    {
        if (hintProgress == SlippersOff)
            lightsOut ? swipeHint({420, 606}, {207.5, 606}) : tapHint({1075, 120});
        else if (hintProgress == BagDown)
            swipeHint({751, 595}, {510, 595});
        else
            swipeHint({1052, 581}, {775, 581});
    }

    void preWin() override
    {
        Level::preWin();
        sounds().noMoreMusic = false; // The beach plays on under the win screen, and comes back with the focus.
    }

    static void scale(const Animated& object, double factor)
    {
        object->image->scaleX = factor;
        object->image->scaleY = factor;
    }

    // The lamp's frames are the light: 1 on, 2 out. Its tap has already shown the new one.
    void switchLight()
    {
        lightsOut = !lightsOut;
        lamp->currSetNumber = lightsOut ? 2 : 1;
        lamp->oneClickAtTime = false;
        // Each light is the loop of its own frame: the one just put on plays its pull.
        loopOf(lamp, lightsOut ? "clicked" : "idle").playThenLoop(lampPulled, lampSwaying);
        idleLoop(mox).playThenLoop(moxLooksAtTheLamp, moxCalm);
        idleLoop(man).playThenLoop(manLooksAtTheLamp, manReading);
        musyaLooks(musyaJumpsAtTheLight);
    }

    void musyaLooks(Span look) const { idleLoop(cat).playThenLoop(look, musyaCalm); }

    static bool showing(const platform::Clip& loop, Span span)
    {
        return loop.currentFrame() >= span.first && loop.currentFrame() <= span.last;
    }

    void takeSlippers()
    {
        play(man, "slippersaway", Held);
        noSlippers = true;
        hintProgress = BagDown;
        idleLoop(mox).playThenLoop(moxSniggers, moxCalm);
        musyaLooks(musyaGiggles);
    }

    // Mox makes ready for his run, and the man gropes for a slipper that is not there.
    void getReady()
    {
        takeTaps(mox, false);
        play(mox, "bagdown", Held, [this] { onYourMarks(); });
        hintProgress = Rush;
        play(man, "armout", Held);
        musyaLooks(musyaWatchesMox);
    }

    void onYourMarks()
    {
        onSwipe(addSwipeArea(mox, Direction::Left, {1064, 580}, 110), [this] { rush(); });
    }

    void rush()
    {
        secureWin();
        noHint = true;
        play(mox, "rush", [this] { goToTheBeach(); });
        standIn(man, "Lvl22_man_watch"); // The man looks up from his groping at the splash.
        standIn(cat, "Lvl22_musya_watch"); // She jumps as he shoots past her into the picture.
    }

    // He folds a leaf of his paper into a dart and sends it at Mox, whom he blames for whatever stirred: it lands on
    // his head, harmless as a hat.
    void tellOff()
    {
        beginFailure();
        standIn(mox, "Lvl22_mox_caught"); // He watches it come, and glowers up at his new hat.
        platform::Clip* flinch = standIn(cat, "Lvl22_musya_flinch"); // She ducks, and is herself again to snicker.
        play(man, "throw", Held, [this, flinch] {
            endStandIn(cat, *flinch);
            play(cat, "snicker", [this] { setFail(1200); });
        });
    }

    void goToTheBeach()
    {
        deleteObjects();
        beginWin();
        unlockAchievement(16);
        sounds().fadeSoundsAway();
        for (const char* name : {"level22_win_fon", "Lvl22_win_sea", "Lvl22_win_palms", "Lvl22_win_grass",
                 "Lvl22_win_concrete", "Lvl22_win_mox1"})
            addAnimated(name);
        after(beachTime, [this] { setWinTimer(winDelay); });
        sounds().playMusic2();
    }

    Animated lamp, mox, man, cat;

    bool lightsOut = false;
    bool noSlippers = false;
};

const Registered<Level22> registered({
    .content = 22,
    .resume = Resume::SecondTrackOnceBarIsDown,
    .emblems = {{16}},
});

} // namespace

} // namespace mox
