#include "levels/Level.h"

#include "menu/Menu.h"
#include "shell/Game.h"

namespace mox {

namespace {

// The cellar workshop: for a party prank the mice have tied Mox to their play board with yarn and run off. He works
// himself loose one knot at a time: a jolt tips the bubble soap over his tail, the slick tail slips its loop and picks
// the knots of his legs, a foot takes the toy key off its hook and opens the belt's buckle, the foot picks the knots of
// his paws, and a paw unties the bow on his collar. Each knot can be worked at only once the one before it has given.
class Level28 : public Level {
    // How far he has got; what the end of his next animation leads to.
    enum Stage { Oil = -1, Tail, FirstLeg, SecondLeg, Knife, FirstArm, SecondArm, Gag };

    static constexpr int winPictureTime = 1500;

    // The intro plays once a visit: a retry or a restart goes straight to the board.
    void setUp() override
    {
        setBackground();
        if (Data::noIntro28) {
            game().removePawImage();
            setObjects();
            makeUI();
            sounds().startSounds();
            return;
        }
        Data::noIntro28 = true;
        const Animated intro = addAnimated("lvl28_Zastavka", Plain, view().foreLayer);
        sounds().playSound("intro");
        whenEnds(intro, [this, intro] {
            setObjects();
            sounds().startSounds();
            makeUI();
            intro->removeSelf();
        });
        game().removePawImage();
    }

    void setBackground() override { background = addImage("Lvl28_Fon1", {-73.5, -35}); }

    void setObjects() override
    {
        // His taps only play "clicked" until the oil; nobody listens to them.
        mox = addAnimated("Lvl28_Mox", Tappable);
        tubes = addAnimated("Lvl28_tubes");
        oil = addTapArea("oil", {1000, 360}, 80);
        onTap(oil, [this] { tipOil(); });
    }

    void showMarkers() override
    {
        switch (hintProgress) {
        case 0: tapHint({989, 367}); break;
        case 1: tapHint({929, 518}); break;
        case 2: live(legBottom) ? tapHint({785, 653}) : tapHint({782, 369}); break;
        case 3: tapHint({779, 214}); break;
        case 4: live(armUp) ? tapHint({610, 376}) : tapHint({609, 650}); break;
        default: tapHint({550, 514}); break;
        }
    }

    static bool live(const TapArea& area) { return area && !area->removed(); }

    // Mox acts out a step; the next knot is offered once he has finished.
    void work(std::string_view animation)
    {
        play(mox, animation, [this] { stepDone(); });
    }

    void tipOil()
    {
        oil->removeSelf();
        takeTaps(mox, false);
        hold(mox);
        work("oiling");
        hintProgress = 1;
    }

    void slipTail()
    {
        work("tail");
        hintProgress = 2;
        tail->removeSelf();
    }

    void freeLeg(bool upper)
    {
        if (progressStage == FirstLeg) {
            work(upper ? "upperleg" : "lowerleg");
            upLegFirst = upper;
            legUp->removeSelf();
            legBottom->removeSelf();
            return;
        }
        work(upper ? "lowerlegupperleg" : "upperleglowerleg");
        (upper ? legUp : legBottom)->removeSelf();
        if (!upper)
            hintProgress = 3;
    }

    void unlockBelt()
    {
        work("bodyfree");
        belt->removeSelf();
        knife->removeSelf();
    }

    // Tugging the belt only pulls it tighter. It ends the scene once he has stopped struggling.
    void tugBelt()
    {
        play(mox, "fail", [this] { stepDone(); });
        beginFailure();
        almostLost = true;
        hintProgress = 4;
    }

    void freeArm(bool upper)
    {
        if (progressStage == FirstArm) {
            work(upper ? "upperarm" : "lowerarm");
            upLegFirst = upper;
            armUp->removeSelf();
            armBottom->removeSelf();
            return;
        }
        work(upper ? "lowerarmupperarm" : "upperarmlowerarm");
        (upper ? armUp : armBottom)->removeSelf();
        hintProgress = 5;
    }

    // A second tap while the bow comes undone changes nothing.
    void pullGag() { work("gagout"); }

    TapArea offer(const std::string& name, Point centre, double radius, Action action)
    {
        TapArea area = addTapArea(name, centre, radius);
        onTap(area, std::move(action));
        return area;
    }

    void offerLeg(bool upper)
    {
        if (upper)
            legUp = offer("legup", {785, 363}, 75, [this] { freeLeg(true); });
        else
            legBottom = offer("legbot", {785, 655}, 75, [this] { freeLeg(false); });
    }

    void offerArm(bool upper)
    {
        if (upper)
            armUp = offer("armup", {612, 373}, 75, [this] { freeArm(true); });
        else
            armBottom = offer("armbot", {608, 654}, 75, [this] { freeArm(false); });
    }

    void stepDone()
    {
        if (almostLost)
            return setFail();
        switch (progressStage) {
        case Oil:
            progressStage = Tail;
            tail = offer("tail", {934, 520}, 80, [this] { slipTail(); });
            break;
        case Tail:
            progressStage = FirstLeg;
            offerLeg(true);
            offerLeg(false);
            break;
        case FirstLeg:
            progressStage = SecondLeg;
            offerLeg(!upLegFirst);
            break;
        case SecondLeg:
            hintProgress = 3;
            progressStage = Knife;
            belt = offer("belt", {685, 515}, 75, [this] { tugBelt(); });
            knife = offer("knife", {778, 215}, 80, [this] { unlockBelt(); });
            break;
        case Knife:
            hintProgress = 4;
            offerArm(true);
            offerArm(false);
            progressStage = FirstArm;
            break;
        case FirstArm:
            progressStage = SecondArm;
            offerArm(!upLegFirst);
            break;
        case SecondArm:
            progressStage = Gag;
            offer("gag", {551, 513}, 70, [this] { pullGag(); });
            break;
        default:
            beginWin();
            showFreedom();
            unlockAchievement(23);
            break;
        }
    }

    // Free at last, and the first thing out of his mouth is a yowl that shakes the cellar: the room is drawn anew
    // round him for it.
    void showFreedom()
    {
        mox->removeSelf();
        tubes->removeSelf();
        background->removeFromParent();
        sounds().playSound("scream");
        addImage("lvl28_win_mox", {-265, -41})->playOnce();
        addImage("lvl28_win_forelayer", {-34, -26}, view().mainLayer)->playOnce();
        after(winPictureTime, [this] { setWinTimer(); });
    }

    platform::Clip* background = nullptr;
    Animated mox, tubes;
    TapArea oil, tail, legUp, legBottom, belt, knife, armUp, armBottom;

    int progressStage = Oil;
    bool upLegFirst = false; // The upper limb of the pair now being freed went first.
    bool almostLost = false; // He tugged at the belt; the end of his struggle fails the scene.
};

const Registered<Level28> registered({.content = 28, .ownOpening = true, .emblems = {{23}}});

} // namespace

} // namespace mox
