#include "levels/Level.h"

#include <array>

namespace mox {

namespace {

// The crossing: the button on the light's pole is out of Mox's reach. The bin by the kerb holds a crutch, whose
// rubber foot only bounces off it, a bottle, which shatters on the pole, and a rope with a knot at its end, which
// swung like a sling knocks the button in. Then he waits for green, as one should.
class Level33 : public Level {
    enum Progress { NothingHeld, CrutchHeld, BottleHeld, RopeHeld, ButtonPressed, LightChanging, LightGreen };

    static constexpr int tapsBeforeTantrum = 3;

    void setBackground() override
    {
        platform::Clip* street = addImage("Lvl33_Fon", {1432, 440});
        street->scaleX = -1;
    }

    void setObjects() override
    {
        trafficLight = addAnimated("Lvl33_trafficlight");
        cars = addAnimated("Lvl33_cars");
        mox = addAnimated("Lvl33_Mox");
        mox->image->setScale(0.85);
        can = addAnimated("Lvl33_can");
        moxable = addTapArea("moxClickable", {867, 620}, 130);
        button = addTapArea("button", {654, 371}, 80);
        const SwipeArea knockOver = addSwipeArea(can, Direction::Right, {289, 586}, 100);

        onTap(moxable, [this] { pesterMox(); });
        onTap(button, [this] { tryButton(); });
        onSwipe(knockOver, [this] { knockOverBin(); });
    }

    void begin() override
    {
        sounds().loopedSound = 1;
        addVeil();
        play(cars, "load", [this] { realStart(); });
    }

    void showMarkers() override
    {
        if (hintProgress == 0)
            return swipeHint({281, 586}, {467, 586});
        static constexpr std::array<Point, 4> nextThing {{{623, 702}, {710, 671}, {592, 725}, {652, 380}}};
        tapHint(nextThing.at(static_cast<std::size_t>(hintProgress - 1)));
    }

    void knockOverBin()
    {
        hintProgress = 1;
        play(can, "clicked", Held, [this] { spillBin(); });
    }

    // Once the outcome is settled, what lies spilt is only scenery.
    void spillBin()
    {
        if (decided())
            return;
        canClickable = addTapArea("canClickable", {635, 676}, 105);
        onTap(canClickable, [this] { takeNextThing(); });
    }

    void takeNextThing()
    {
        if (busy)
            return;
        busy = true;
        switch (progress) {
        case NothingHeld:
            hold(mox);
            moxable->removeSelf();
            pickUp("getcrutch", "crutch", CrutchHeld);
            break;
        case CrutchHeld: pickUp("bottleup", "bottle", BottleHeld); break;
        case BottleHeld:
            canClickable->removeSelf();
            pickUp("ropeup", "rope", RopeHeld);
            break;
        default: busy = false; break;
        }
    }

    void pickUp(std::string_view animation, std::string_view leftInBin, Progress holding)
    {
        play(can, leftInBin);
        progress = holding;
        hintProgress = holding + 1;
        play(mox, animation, [this] { busy = false; });
    }

    void tryButton()
    {
        if (busy)
            return;
        switch (progress) {
        case NothingHeld: reachFor("trytopush"); break;
        case CrutchHeld:
            mox->goThrough = true; // The rubber foot may bounce off as often as the player likes.
            reachFor("crutchpush");
            break;
        case BottleHeld: throwBottle(); break;
        case RopeHeld: swingRope(); break;
        default: break;
        }
    }

    void reachFor(std::string_view animation)
    {
        busy = true;
        play(mox, animation, [this] { busy = false; });
    }

    void throwBottle()
    {
        beginFailure();
        button->removeSelf();
        canClickable->removeSelf();
        play(mox, "bottlepush", [this] { play(mox, "bottlepush2", [this] { setFail(); }); });
    }

    void swingRope()
    {
        progress = ButtonPressed;
        button->removeSelf();
        beginWin();
        play(mox, "ropepush", [this] { pressButton(); });
    }

    void pressButton()
    {
        busy = true;
        progress = LightChanging;
        play(mox, "ropepush2");
        play(trafficLight, "transition1", Held, [this] { waitForGreen(); });
    }

    // The cars drive out the pass they are in, and the light turns green when it ends.
    void waitForGreen()
    {
        hold(trafficLight, false);
        play(trafficLight, "wait");
        cars->isLooped = false;
        whenEnds(cars, [this] { stopTraffic(); });
        stopClicks();
    }

    void stopTraffic()
    {
        progress = LightGreen;
        play(trafficLight, "green", Held);
        play(cars, "stop", Held, [this] {
            sounds().stopLooping();
            play(mox, "win", Held, [this] { reachOtherSide(); });
        });
    }

    // The street gives way to the picture of him safe on the other side.
    void reachOtherSide()
    {
        clearRoom();
        const Animated picture = addAnimated("level33_win");
        play(picture, "win", Held, [this] { setWinTimer(); });
    }

    void preWin() override
    {
        if (won())
            unlockAchievement(26);
        Level::preWin();
    }

    // A cat kept waiting by somebody's poking runs out of patience; once he holds something, he is too busy for it.
    void pesterMox()
    {
        if (busy)
            return;
        if (++numberOfTries < tapsBeforeTantrum)
            return reachFor("clicked");
        moxable->removeSelf();
        beginFailure();
        play(mox, "fail", Held, [this] { setFail(); });
    }

    Animated trafficLight, cars, mox, can;
    TapArea moxable, button, canClickable;

    int progress = NothingHeld;
    int numberOfTries = 0;
    bool busy = false; // Mox is busy with what a tap started, and takes no other tap until it ends.
};

const Registered<Level33> registered({
    .content = 33,
    .ownOpening = true,
    .loops = {{1, "loop"}},
    .emblems = {{26}},
});

} // namespace

} // namespace mox
