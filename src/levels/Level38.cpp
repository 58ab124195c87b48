#include "levels/Level.h"

namespace mox {

namespace {

constexpr int achievement = 20;

// The sun room: a fly buzzes high by the desk fan, and Mox would love it for lunch. On its way to him hang a spider
// in its web and a flytrap in the old fish tank, and both would love it more. The fan blows the spider into the
// flytrap, if the fly is down out of the draught; the air freshener withers the flytrap, once it has nothing left to
// do. Then the fan, or a swipe, sends the fly past them both to Mox.
class Level38 : public Level {
    static constexpr Point upHover {955, 152};
    static constexpr Point downHover {1025, 352};
    static constexpr double swipeRadius = 80;
    // Wider than the swipes up top: the hint's stroke starts 83.5 from the fly's middle down here.
    static constexpr double upSwipeRadius = 100;
    static constexpr int fanLoopLength = 1462;
    static constexpr int fanLoopCutOut = 50;

    enum class Move { None, Left, Down, Up, LeftByFan };
    // What the flytrap's mouth holds as it bites: the frame of its inner picture.
    enum class Meal { Spider = 1, Fly = 2 };

    void setBackground() override { addImage("Lvl38_Fon", {-133, -138}); }

    void setObjects() override
    {
        tank = addAnimated("Lvl38_tank");
        tank->image->scaleX = tank->image->scaleY = 0.602;
        fly = addAnimated("Lvl38_fly");
        fly->image->scaleX = fly->image->scaleY = 1.392;
        fly->image->rotation = 15;
        spider = addAnimated("Lvl38_spider");
        plant = addAnimated("Lvl38_plant");
        plant->image->scaleX = -1.57;
        plant->image->scaleY = 1.57;
        bite(Meal::Spider);
        freshener = addAnimated("Lvl38_freshener", Tappable);
        freshener->image->scaleX = freshener->image->scaleY = 1.428;
        fan = addAnimated("Lvl38_fan", Tappable | TapsRepeat);
        mox = addAnimated("Lvl38_Mox", Tappable);
        mox->image->scaleX = mox->image->scaleY = 1.464;

        onTap(freshener, [this] { spray(); });
        onTap(fan, [this] { switchFan(); });
        offerUpSwipes();
    }

    void showMarkers() override
    {
        if (hintProgress == 0) {
            if (flyIsDown)
                tapHint({1157, 155});
            else
                swipeHint({963, 153}, {964, 458});
        } else if (hintProgress == 1)
            tapHint({344, 290});
        else if (flyIsDown)
            swipeHint({963, 408}, {964, 153});
        else if (!almostWon)
            swipeHint({963, 153}, {660, 153});
        else
            tapHint({322, 682});
    }

    // Up by the fan the fly can be sent left, past the spider, or down under the draught.
    void offerUpSwipes()
    {
        flySwipableLeft = addSwipe("fly_left", Direction::Left, upHover, swipeRadius, 150);
        flySwipableDown = addSwipe("fly_down", Direction::Down, upHover, swipeRadius, 150);
        onSwipe(flySwipableLeft, [this] {
            flyDirection = Move::Left;
            // A slanted stroke completes both; taking the pair down first leaves it to this one.
            leaveTheTop();
        });
        onSwipe(flySwipableDown, [this] {
            flyDirection = Move::Down;
            leaveTheTop();
            flyIsDown = true;
        });
    }

    SwipeArea addSwipe(const std::string& name, Direction direction, Point centre, double radius, int threshold)
    {
        SwipeArea area = addSwipeArea(fly, direction, centre, radius);
        area->setName(name);
        area->threshold = threshold;
        return area;
    }

    void leaveTheTop()
    {
        letHoverRunOut();
        flySwipableLeft->removeSelf();
        flySwipableDown->removeSelf();
    }

    // The fly finishes the round of its hover before it sets off.
    void letHoverRunOut()
    {
        if (fly->removed())
            return;
        fly->isLooped = false;
        whenEnds(fly, [this] { flyArrived(); });
    }

    // Each of the fly's moves ends here; what it does next depends on all that has happened meanwhile.
    void flyArrived()
    {
        if (almostLost) {
            if (spiderAlive)
                spiderEatsFly();
            else if (transition)
                flyOn("goleft2", false);
            else
                plantEatsFly();
        } else if (almostWon2) {
            fly->removeSelf(); // Mox's clip has it now.
            beginWin();
            unlockAchievement(achievement);
            play(mox, "win", [this] { setWinTimer(); });
        } else if (almostWon) {
            if (transition)
                flyOn("goleft2", false);
            else
                hoverBeforeMox();
        } else if (transition)
            settle();
        else
            setOff();
    }

    void flyOn(std::string_view move, bool leadsOn)
    {
        transition = leadsOn;
        play(fly, move, Held, [this] { flyArrived(); });
    }

    // The end of a move that leads to a hover, or on to the fan's draught.
    void settle()
    {
        transition = false;
        if (flyIsDown) {
            hold(fly, false);
            play(fly, "downidle");
            flySwipableUp = addSwipe("fly_up", Direction::Up, downHover, upSwipeRadius, 70);
            onSwipe(flySwipableUp, [this] {
                flyDirection = Move::Up;
                letHoverRunOut();
                flySwipableUp->removeSelf();
            });
        } else if (fanOn)
            headLeft("spiderfail");
        else {
            hold(fly, false);
            play(fly, "idle");
            offerUpSwipes();
        }
    }

    void setOff()
    {
        switch (flyDirection) {
        case Move::Left: headLeft("spiderfail"); break;
        case Move::LeftByFan:
            if (plantAlive) {
                almostLost = true;
                flyOn("fan", false);
            } else
                headLeft("spiderfail");
            break;
        case Move::Down: flyOn("godown", true); break;
        case Move::Up:
            flyOn("goup", true);
            flyIsDown = false;
            break;
        case Move::None: break;
        }
    }

    // Towards the web, and on past it if nothing is left to stop it.
    void headLeft(std::string_view move)
    {
        flyOn(move, true);
        if (plantAlive) {
            almostLost = true;
            takeTaps(freshener, false);
        } else
            almostWon = true;
    }

    void hoverBeforeMox()
    {
        play(fly, "idleend");
        onTap(mox, [this] { catchFly(); });
    }

    void catchFly()
    {
        letHoverRunOut();
        hold(fly);
        takeTaps(mox, false);
        play(mox, "idle");
        almostWon2 = true;
        sounds().stopLast();
        hintsHeld = noHint = true;
    }

    void spiderEatsFly()
    {
        fly->removeSelf(); // The spider's clip has it now.
        play(spider, "eat", Held, [this] { setFail(); });
    }

    void plantEatsFly()
    {
        fly->removeSelf(); // The flytrap's clip has it now.
        bite(Meal::Fly);
        stopClicks();
        play(plant, "eat", [this] { setFail(); });
    }

    // The fly is in the mouth already when it bites; the spider is still dropping in over the lips.
    void bite(Meal meal) const
    {
        const int frame = static_cast<int>(meal);
        const Span held {frame, frame};
        const Span dropping {3, 6};
        plant->image->inner("Lvl38_prey").playThenLoop(meal == Meal::Spider ? dropping : held, held);
    }

    void switchFan()
    {
        if (fanOn) {
            play(fan, "idle");
            fanOn = false;
            sounds().stopLooping();
            sounds().playSound("fanon");
            return;
        }
        startFan();
        if (almostWon)
            return;
        if (flyIsDown)
            blowSpider();
        else {
            // Up in the draught, the fly goes where the fan blows it, and the fan stays on for good.
            takeTaps(fan, false);
            if (!fly->removed()) {
                letHoverRunOut();
                flyDirection = Move::LeftByFan;
            }
            flySwipableLeft->removeSelf();
            flySwipableDown->removeSelf();
        }
    }

    void startFan()
    {
        sounds().playSound("fanoff");
        play(fan, "clicked");
        sounds().loopSound("loop", fanLoopLength, fanLoopCutOut);
        sounds().loopedSound = 1;
        fanOn = true;
    }

    // Off its thread and into the flytrap, which will not say no.
    void blowSpider()
    {
        if (!spiderAlive)
            return;
        spiderAlive = false;
        // It tumbles into the flytrap's open jaws, in front of them rather than behind.
        moveToTop(spider, view().mainLayer);
        play(spider, "blown", Held, [this] {
            if (almostLost)
                setFail();
            else if (plantAlive) {
                play(plant, "eat");
                bite(Meal::Spider);
                hintProgress = 1;
            }
        });
    }

    // The freshener is good for one spray, and nothing green survives it.
    void spray()
    {
        if (almostLost)
            return;
        hintProgress = 2;
        if (spiderAlive) {
            almostLost = true;
            play(plant, "burn", Held, [this] { setFail(); });
        } else {
            plantAlive = false;
            play(plant, "burn", Held);
        }
    }

    Animated tank, fly, spider, plant, freshener, fan, mox;
    SwipeArea flySwipableLeft, flySwipableDown, flySwipableUp;

    Move flyDirection = Move::None; // Where the fly goes when its hover runs out.
    bool transition = false; // The fly is on a move that leads on, to a hover or the next move.
    bool flyIsDown = false;
    bool spiderAlive = true;
    bool plantAlive = true;
    bool fanOn = false;
    bool almostLost = false;
    bool almostWon = false; // The way to Mox is free and the fly is on it.
    bool almostWon2 = false; // Mox has pounced, and the fly's hover is running out.
};

const Registered<Level38> registered({.content = 38, .loops = {{1, "loop"}}, .emblems = {{achievement}}});

} // namespace

} // namespace mox
