#include "levels/Level.h"

#include <array>

namespace mox {

namespace {

// The landing: Mox is home, and his own door is locked. There is a key under the mat, as there always is, but it
// only opens the meter cupboard on the wall, where the spare door key hangs; and somebody has hidden a doll in there
// too. With the spare key the handle turns, and he walks in.
class Level36 : public Level {
    // The open cupboard's resting loop begins with its little door swinging out on its hinges.
    static constexpr Span swingingOpen {1, 12};
    static constexpr Span standingOpen {13, 102};

    // The mouse in the skirting lives in the bell's resting loop, since it answers the bell: it peeks out, gapes at the
    // door as it opens, and cheers Mox home.
    static constexpr Span peeking {1, 120};
    static constexpr Span gapeAtDoor {121, 170};
    static constexpr Span cheerMoxIn {171, 240};
    static constexpr Span waving {201, 240};

    void setBackground() override { addImage("Lvl36_Fon", {-131, -25}); }

    void setObjects() override
    {
        rag = addAnimated("Lvl36_rag");
        door = addAnimated("Lvl36_Door");
        power = addAnimated("Lvl36_powerBox");
        doorBell = addAnimated("Lvl36_doorbell", Tappable);
        idleLoop(doorBell).playThenLoop(peeking, peeking);
        mox = addAnimated("Lvl36_Mox", Tappable);
        mox->image->scaleX = -1.262;
        mox->image->scaleY = 1.262;
        handle = addTapArea("handle", {735, 269}, 85);
        addImage("Lvl36_foreground", {-171, -169}, view().foreLayer);
        ragSwipable = addSwipeArea(rag, Direction::Left, {435, 709}, 150);
        ragSwipable->threshold = 70;

        onSwipe(ragSwipable, [this] { pullMatAside(); });
        onTap(handle, [this] { almostWon ? openDoor() : play(door, "clicked"); });
    }

    void showMarkers() override
    {
        if (hintProgress == 0)
            return swipeHint({508, 702}, {334, 702});
        static constexpr std::array<Point, 5> nextThing {{{763, 706}, {931, 275}, {946, 421}, {730, 267}, {667, 554}}};
        tapHint(nextThing.at(static_cast<std::size_t>(hintProgress - 1)));
    }

    // What the player picks up leaves its place on a picture of its own, lifted off with a sparkle.
    void pickUp(const std::string& picture) { addImage(picture, {0, 0}, view().mainLayer)->playOnce(); }

    void pullMatAside()
    {
        hintProgress = 1;
        play(rag, "clicked", Held, [this] {
            key = addTapArea("key", {759, 705}, 75);
            onTap(key, [this] { takeMatKey(); });
        });
    }

    void takeMatKey()
    {
        hintProgress = 2;
        key->removeSelf();
        play(rag, "empty");
        pickUp("Lvl36_matkey_taken");
        takeTaps(power, true);
        onTap(power, [this] { openPowerBox(); });
    }

    void openPowerBox()
    {
        hintProgress = 3;
        play(power, "opened", Held);
        takeTaps(power, false);
        loopOf(power, "opened").playThenLoop(swingingOpen, standingOpen);
        key = addTapArea("secondkey", {947, 422}, 65);
        doll = addTapArea("doll", {960, 275}, 85);
        onTap(key, [this] { takeSpareKey(); });
        onTap(doll, [this] { takeDoll(); });
    }

    void takeSpareKey()
    {
        hintProgress = 4;
        almostWon = true;
        play(power, dollTaken ? "empty" : "dollonly");
        sounds().playSound("click");
        key->removeSelf();
        pickUp("Lvl36_sparekey_taken");
    }

    void takeDoll()
    {
        play(power, almostWon ? "empty" : "keyonly");
        dollTaken = true;
        sounds().playSound("girl");
        doll->removeSelf();
        pickUp("Lvl36_doll_taken");
        unlockAchievement(31);
    }

    // The landing holds its breath while the lock turns; only Mox is let back in, once the door stands open.
    void openDoor()
    {
        play(door, "open", Held, [this] { invite(); });
        idleLoop(doorBell).playThenLoop(gapeAtDoor, peeking);
        stopClicks();
        handle->removeSelf();
    }

    void invite()
    {
        hintProgress = 5;
        takeTaps(mox, true);
        onTap(mox, [this] { goIn(); });
    }

    // The tap has just set his sigh going; he has better things to do now.
    void goIn()
    {
        beginWin();
        sounds().stopLast();
        play(mox, "win", Held, [this] { setWinTimer(); });
        idleLoop(doorBell).playThenLoop(cheerMoxIn, waving);
        unlockAchievement(30);
    }

    Animated rag, door, power, doorBell, mox;
    TapArea handle, key, doll;
    SwipeArea ragSwipable;

    bool dollTaken = false;
    bool almostWon = false; // The spare key is in his paw: the handle opens the door.
};

// Both deeds can be done in one go, so both medals share the win screen.
const Registered<Level36> registered({
    .content = 36,
    .emblems = {{30, {402, 63, 278, 290}, {494, 64.5}}, {31, {552, 64, 282, 294.5}, {592.5, 67}}},
});

} // namespace

} // namespace mox
