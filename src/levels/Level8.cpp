#include "levels/Level.h"

namespace mox {

namespace {

// Two rooms over a flooded cellar. Each door holds up its room's plank, and the left one also holds back a boot. Drop
// the potato from a safe distance, then have the boot kick the fishing rod down.
class Level8 : public Level {
    static constexpr double screenMiddle = 683;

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

    void untiePotato()
    {
        potatoClickable->removeSelf();
        play(rodpotato, "potatofall", Held, [this] { bouncePotato(); });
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
        view().pointer().x < screenMiddle ? swingLeftDoor() : swingRightDoor();
        if (leftDoorClosed)
            play(doors, rightDoorClosed ? "both_closed" : "left_closed");
        else
            play(doors, rightDoorClosed ? "right_closed" : "idle");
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
