#include "levels/Level.h"

namespace mox {

namespace {

// The bedroom at night: Mox cannot sleep. He is too hot, the clock ticks, and his toy is under the bed with the
// monster. Put all three right, in any order, and he drops off.
class Level15 : public Level {
    static constexpr int winDelay = Data::winDelay + 1500; // He is asleep a while before the win screen.

    void setBackground() override { addRasterised("Lvl15_Fon", {-42, -23.5}); }

    void setObjects() override
    {
        monster = addAnimated("monster_15");
        toy = addAnimated("toy_15");
        bed = addAnimated("bed_15");
        addAnimated("scissors_15", Tappable);
        clock = addAnimated("timer_15", Tappable);
        mox = addAnimated("mox_15", Tappable);
        const SwipeArea blanket = addSwipeArea(bed, Direction::Up, {826.5, 630}, 80);
        const SwipeArea toyUnderBed = addSwipeArea(toy, Direction::Right, {930, 473}, 85);
        darkLeft = addTapArea("scaryThing", {116.5, 495.5}, 80);
        darkRight = addTapArea("scaryThing", {260.5, 480}, 82);

        onSwipe(blanket, [this] { putLegsOut(); });
        onTap(clock, [this] { stopClock(); });
        onSwipe(toyUnderBed, [this] { pullToyOut(); });
        onTap(toy, [this] {
            if (toysOut)
                catchToy();
        });
        for (const TapArea& dark : {darkLeft, darkRight})
            onTap(dark, [this] { wakeMonster(); });
    }

    void begin() override { sounds().loopedSound = 1; }

    void showMarkers() override
    {
        if (!legsOut)
            swipeHint({853, 638}, {776, 558}); // Far enough up for the swipe to take.
        else if (!timersOff)
            tapHint({1026, 152});
        else if (!toysOut)
            swipeHint({910, 493}, {1048, 493});
        else if (!toysGrabbed)
            tapHint({1008, 489});
    }

    void putLegsOut()
    {
        legsOut = true;
        moxActs(toysGrabbed ? "leg_out_w" : "leg_out_wo");
    }

    void stopClock()
    {
        hold(clock);
        takeTaps(clock, false);
        timersOff = true;
        sounds().stopLooping();
        checkAsleep();
    }

    void pullToyOut()
    {
        toysOut = true;
        hold(toy);
        toy->goThrough = true; // Caught, it squeaks once more.
        takeTaps(toy, true);
        play(toy, "clicked");
    }

    void catchToy()
    {
        toy->removeSelf(); // Mox's clip draws it from here on.
        toysGrabbed = true;
        moxActs(legsOut ? "get_toy_w" : "get_toy_wo");
    }

    // Each of his two actions leaves him as it found him, but for what it changed.
    void moxActs(std::string_view animation)
    {
        takeTaps(mox, false);
        play(mox, animation, Held, [this] { checkAsleep(); });
    }

    // It shows itself once, whichever dark corner is poked.
    void wakeMonster()
    {
        takeTaps(darkLeft, false);
        takeTaps(darkRight, false);
        play(monster, "clicked", Held);
    }

    void checkAsleep()
    {
        if (won() || !legsOut || !timersOff || !toysGrabbed)
            return;
        beginWin();
        sounds().fadeSoundsAway();
        unlockAchievement(11);
        play(mox, "win", Held, [this] {
            setWinTimer(winDelay);
            play(mox, "winloop");
        });
    }

    Animated monster, toy, bed, clock, mox;
    TapArea darkLeft, darkRight; // Under the bed.

    bool legsOut = false;
    bool timersOff = false;
    bool toysOut = false;
    bool toysGrabbed = false;
};

const Registered<Level15> registered({.content = 15, .loops = {{1, "clock loop"}}});

} // namespace

} // namespace mox
