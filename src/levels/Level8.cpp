#include "levels/Level.h"

#include <array>

namespace mox {

namespace {

// Two rooms over a flooded cellar. Each door holds up its room's plank, and the left one also holds back a boot. Drop
// the potato from a safe distance, then have the boot kick the fishing rod down.
class Level8 : public Level {
    static constexpr double screenMiddle = 683;

    // A door's clip: it swings shut once, and then its slack rope sways round and round.
    static constexpr Span swingingShut {1, 20};
    static constexpr std::array<std::array<const char*, 2>, 2> doorDrawings {
        {{"Lvl8_left_shuts", "Lvl8_left_shuts_too"}, {"Lvl8_right_shuts", "Lvl8_right_shuts_too"}}};
    static constexpr Span swaying {21, 68};

    // Mox's idle loops on either side: the calm part, and after it his answers to what happens above him.
    static constexpr Span calm {1, 90};
    static constexpr Span duckingTheOil {91, 123};
    static constexpr Span coweringUnderThePotato {124, 134};
    static constexpr Span dodgingTheRod {135, 184};
    static constexpr Span laughingAtThePotato {91, 150};

    void setBackground() override { addImage("Lvl8_Fon", {-1, -28}); }

    void setObjects() override
    {
        oiler = addAnimated("oiler_8", Tappable);
        potatoClickable = addTapArea("potatoclickable", {680, 193}, 90);
        rodpotato = addAnimated("rodpotato_8");
        mox = addAnimated("mox_8", Tappable | RandomIdles);
        doors = addAnimated("doors_8", Tappable);
        rightSwipable = addSwipeArea(mox, Direction::Left, {830, 480}, 140);
        leftSwipable = addSwipeArea(mox, Direction::Right, {420, 480}, 140);
        rightSwipable->removeAfterUse = leftSwipable->removeAfterUse = false;

        onTap(potatoClickable, [this] { untiePotato(); });
        onTap(oiler, [this] { tipOilCan(); });
        onTap(doors, [this] { swingDoor(); });
        onSwipe(rightSwipable, [this] { walkOrFish(); });
        onSwipe(leftSwipable, [this] { walkOrFish(); });
    }

    void showMarkers() override
    {
        if (moxIsOnTheRight && hintProgress == 0)
            swipeHint({820, 518}, {440, 518});
        else if (moxIsOnTheRight)
            tapHint(hintProgress == 1 ? Point {200, 187} : Point {820, 518});
        else if (hintProgress == 0)
            tapHint({676, 192});
        else
            swipeHint({407, 518}, {782, 518});
    }

    bool moxStandsOnTheRight() const { return moxIsOnTheRight && !moxIsTransitioning; }
    const SwipeArea& swipeOfHisRoom() const { return moxIsOnTheRight ? rightSwipable : leftSwipable; }

    void walkOrFish() { rodHasFallen ? goFishing() : walk(); }

    void walk()
    {
        const bool wayIsShut = moxIsOnTheRight ? leftDoorClosed : rightDoorClosed;
        if (moxIsTransitioning || rodIsLoose || wayIsShut)
            return;
        moxIsTransitioning = true;
        play(mox, moxIsOnTheRight ? "goes_left" : "goes_right", [this] { arrive(); });
        takeTaps(mox, false);
        takeTaps(swipeOfHisRoom(), false);
    }

    void arrive()
    {
        moxIsTransitioning = false;
        moxIsOnTheRight = !moxIsOnTheRight;
        takeTaps(mox, true);
        mox->currSetNumber = moxIsOnTheRight ? 1 : 2;
        play(mox, moxIsOnTheRight ? "idle" : "idle2");
        takeTaps(swipeOfHisRoom(), true);
        slipIfOnOil();
    }

    // Plays one of his answers through, then his calm loop again. It only shows while he sits in his idle.
    void moxSees(Span answer) const
    {
        if (!moxIsTransitioning)
            loopOf(mox, moxIsOnTheRight ? "idle" : "idle2").playThenLoop(answer, calm);
    }

    void untiePotato()
    {
        potatoClickable->removeSelf();
        play(rodpotato, "potatofall", Held, [this] { bouncePotato(); });
        moxSees(moxIsOnTheRight ? coweringUnderThePotato : laughingAtThePotato);
        if (moxStandsOnTheRight()) {
            sounds().playSound("potatoes fail");
            noHint = true;
            rightSwipable->removeSelf();
            leftSwipable->removeSelf();
        } else {
            sounds().playSound("potatoes");
            hintProgress = 1;
        }
    }

    void bouncePotato()
    {
        play(rodpotato, "proceed_fall");
        if (moxStandsOnTheRight()) {
            fallIn();
            return;
        }
        whenEnds(rodpotato, [this] { firstFallisOver = true; });
    }

    void tipOilCan()
    {
        play(oiler, "clicked", Held, [this] { slipIfOnOil(); });
        if (moxIsOnTheRight)
            moxSees(duckingTheOil);
        takeTaps(oiler, false);
        oilIsSpilled = true;
    }

    void slipIfOnOil()
    {
        if (!oilIsSpilled || !moxStandsOnTheRight() || decided())
            return;
        sounds().playSound("oil fail");
        fallIn();
    }

    void swingDoor()
    {
        doors->goThrough = true;
        doors->oneClickAtTime = false;
        if (moxIsTransitioning)
            return;
        const bool left = view().pointer().x < screenMiddle;
        left ? swingLeftDoor() : swingRightDoor();
        if (leftDoorClosed)
            play(doors, rightDoorClosed ? "both_closed" : "left_closed");
        else
            play(doors, rightDoorClosed ? "right_closed" : "idle");
        if (left ? leftDoorClosed : rightDoorClosed) {
            // Both clips that may draw this door: the one it has alone, and the one it has beside the other door.
            for (const char* drawing : left ? doorDrawings[0] : doorDrawings[1])
                doors->image->inner(drawing).playThenLoop(swingingShut, swaying);
        }
    }

    void swingLeftDoor()
    {
        leftDoorClosed = !leftDoorClosed;
        if (!leftDoorClosed) {
            sounds().playSound("ldoor open");
        } else if (!moxIsOnTheRight) {
            sounds().playSound("ldoor fail");
            fallIn();
        } else if (firstFallisOver) {
            sounds().playSound("ldoor close+rod");
            kickRodDown();
        } else {
            sounds().playSound("ldoor close");
        }
    }

    void swingRightDoor()
    {
        rightDoorClosed = !rightDoorClosed;
        if (!rightDoorClosed) {
            sounds().playSound("rdoor open");
        } else if (moxIsOnTheRight) {
            sounds().playSound("rdoor fail");
            fallIn();
        } else {
            sounds().playSound("rdoor close");
        }
    }

    void kickRodDown()
    {
        hintProgress = 2;
        rodIsLoose = true;
        moxSees(dodgingTheRod);
        play(rodpotato, "fallDown", [this] {
            rodHasFallen = true;
            onTap(mox, [this] { walkOrFish(); });
        });
    }

    void fallIn()
    {
        if (decided())
            return;
        play(mox, moxIsOnTheRight ? "fall_right" : "fall_left", Held);
        setFail();
    }

    void goFishing()
    {
        moveToTop(mox, view().foreLayer); // The catch is seen close up, over the doors and their ropes.
        finale(mox, "final", {}, Data::winDelay - 200);
        unlockAchievement(8);
    }

    Animated oiler, rodpotato, mox, doors;
    TapArea potatoClickable;
    SwipeArea rightSwipable, leftSwipable;

    bool moxIsOnTheRight = true;
    bool moxIsTransitioning = false;
    bool leftDoorClosed = false;
    bool rightDoorClosed = false;
    bool firstFallisOver = false;
    bool rodIsLoose = false; // From the kick on he stays put, for he can only take the rod on the right.
    bool rodHasFallen = false;
    bool oilIsSpilled = false;
};

const Registered<Level8> registered({.content = 8, .emblems = {{8}}});

} // namespace

} // namespace mox
