#include "levels/Level.h"

namespace mox {

namespace {

// The aunt's parlour: Mox sits on the chest of drawers and wants out, but the aunt keeps watch from her armchair by the
// door. Put the light out and she gropes her way to the switch, bumping the medicine cabinet open as she goes. Its
// sleeping tonic, rolled to her chair, sends her off to sleep, and Mox slips out past her. Sneak past her awake, and
// she scoops him up.
class Level27 : public Level {
    static constexpr int winSceneWait = 2400;
    static constexpr int failDelay = 1200;

    struct Way {
        Direction direction;
        Circle area;
    };
    static constexpr Way upToDown {Direction::Down, {{995, 575}, 150}};
    static constexpr Way downToLeft {Direction::Left, {{995, 685}, 135}};
    static constexpr Way escape {Direction::Left, {{695, 675}, 135}};
    static constexpr int readyToRun = 135; // Mox's frame between sneaking up and running out.

    void setBackground() override
    {
        addImage("Lvl27_Fon1", {-98, -106});
        addImage("Lvl27_window", {216.5, 100});
    }

    void setObjects() override
    {
        locker = addAnimated("Lvl27_locker", Held);
        switcher = addAnimated("Lvl27_switcher", Tappable);
        mox = addAnimated("Lvl27_Mox1", Held);
        baba = addAnimated("Lvl27_Baba", Tappable);
        baba->image->setScale(0.237);
        lamp = addAnimated("Lvl27_Lamp", Plain, view().foreLayer);
        makeWay(upToDown);

        onTap(switcher, [this] { putLightOut(); });
        onTap(locker, [this] { lockerOpen ? takeSpirit() : openLocker(); });
    }

    void showMarkers() override
    {
        switch (hintProgress) {
        case 0: return tapHint({813, 319});
        case 1: return tapHint({1017, 275});
        case 2: return tapHint({933, 333});
        case 3: return swipeHint({981, 479}, {981, 629});
        case 4: return swipeHint({981, 629}, {723, 629});
        default: return swipeHint({695, 653}, {350, 653});
        }
    }

    // Mox's one swipe area at a time. It goes with the swipe that uses it.
    void makeWay(const Way& way)
    {
        swipeManager = addSwipeArea(mox, way.direction, way.area.centre, way.area.radius);
        onSwipe(swipeManager, [this] { moxSwiped(); });
    }

    void dropWay()
    {
        if (swipeManager)
            swipeManager->removeSelf();
    }

    // In the dark the aunt gets up to put the light on again, and knocks the cabinet on her way.
    void putLightOut()
    {
        takeTaps(switcher, false);
        play(lamp, "off");
        takeTaps(baba, false);
        play(baba, "lighton", Held, [this] { lightBackOn(); });
    }

    void lightBackOn()
    {
        play(baba, "lighton2");
        play(switcher, "idle");
        play(lamp, "idle");
        play(locker, "break", [this] { takeTaps(locker, true); });
        hintProgress = 1;
    }

    void openLocker()
    {
        play(locker, "open");
        hintProgress = 2;
        lockerOpen = true;
    }

    // He comes back up for the bottle, wherever he was on his way, and sets out anew. From the floor it takes a leap,
    // which his own animation does not draw: a picture plays in his place until he is up again.
    void takeSpirit()
    {
        play(locker, "empty");
        takeTaps(locker, false);
        const bool fromTheFloor = moxsDown || mox->currAnimationType == "down";
        moxsDown = false;
        gotSpirit = true;
        dropWay();
        play(mox, "getspirit");
        platform::Clip* leap = fromTheFloor ? standIn(mox, "Lvl27_moxclimbback") : nullptr;
        whenEnds(mox, [this, leap] {
            if (leap)
                endStandIn(mox, *leap);
            makeWay(upToDown);
        });
        hintProgress = 3;
    }

    void moxSwiped()
    {
        if (almostWon2)
            return runOut();
        if (!moxsDown)
            return climbDown();
        if (gotSpirit)
            return bringTonic();
        sneakPastAunt();
    }

    // The hint follows him only on the road that leads out: the left swipe without the bottle is the one that fails.
    void climbDown()
    {
        play(mox, gotSpirit ? "downspirit" : "down", [this] {
            makeWay(downToLeft);
            moxsDown = true;
        });
        if (gotSpirit)
            hintProgress = 4;
    }

    void bringTonic()
    {
        play(mox, "leftspirit", [this] { play(baba, "drink", [this] { dozeOff(); }); });
        hintProgress = 5;
    }

    // She is fast asleep: he gets ready to run, and the way to the door is open.
    void dozeOff()
    {
        mox->image->gotoAndStop(readyToRun);
        makeWay(escape);
        almostWon2 = true;
    }

    // The bar stays up until he is out of the door.
    void runOut()
    {
        secureWin();
        play(mox, "win", [this] { buildWinScene(); });
    }

    // Out in the garden, free: the picture lies over the empty parlour, whose walls go straight back up.
    void buildWinScene()
    {
        clearRoom();
        setBackground();
        addImage("lvl27_win_fon", {560, 53});
        addAnimated("lvl27_win_mox_2", Held); // Its one animation plays once and stays on its last frame.
        after(winSceneWait, [this] { setWinTimer(); });
        beginWin();
        unlockAchievement(24);
    }

    // Without the tonic she is wide awake, and spots him creeping past her chair. The scene is hers from the swipe on,
    // so a cabinet that breaks open meanwhile takes no taps.
    void sneakPastAunt()
    {
        beginFailure();
        play(mox, "left", [this] {
            mox->removeSelf(); // She has him now.
            play(baba, "fail", [this] { setFail(failDelay); });
        });
    }

    Animated locker, switcher, mox, baba, lamp;
    SwipeArea swipeManager;

    bool moxsDown = false; // He has climbed down, and the next swipe goes left.
    bool lockerOpen = false;
    bool gotSpirit = false;
    bool almostWon2 = false; // She sleeps, and his next swipe takes him out.
};

const Registered<Level27> registered({.content = 27, .emblems = {{24}}});

} // namespace

} // namespace mox
