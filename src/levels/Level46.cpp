#include "levels/SpecialLevel.h"

namespace mox {

namespace {

// The robot's third test: will the cat take its glowing tablet? Not bare, he will not. Tucked into a sausage, as any
// vet would, it goes down; but he chews, and only a stroke of his throat while he eats makes him swallow it whole.
class Level46 : public SpecialLevel {
public:
    Level46()
        : SpecialLevel({.prefix = "SpecLvl3", .failDelay = 2700})
    {
    }

private:
    static constexpr Point pillsAt {900.5, 415};
    static constexpr Point sausageAt {816, 411};
    // Mox's idle frame is a loop of its own: he waits through the first part, and starts at the robot's entrance.
    static constexpr Span eyeingTheSausage {1, 180};
    static constexpr Span startingAtTheRobot {181, 270};

    void setProps() override
    {
        drugEatSwipable = addLeftSwipe("drugstomox", pillsAt, 40, 200);
        drugSwipable = addLeftSwipe("drugs", pillsAt, 40, 20);
        weinerSwipable = addLeftSwipe("weiner", sausageAt, 50, 140);
        onSwipe(drugEatSwipable, [this] { feedBarePills(); });
        onSwipe(drugSwipable, [this] { hidePillsInSausage(); });
        onSwipe(weinerSwipable, [this] { feedSausage(); });
        idling().playThenLoop(eyeingTheSausage, eyeingTheSausage);
    }

    // Off until the robot has risen.
    SwipeArea addLeftSwipe(const std::string& name, Point centre, double radius, int threshold)
    {
        SwipeArea area = addSwipeArea(mox, Direction::Left, centre, radius);
        area->setName(name);
        area->threshold = threshold;
        takeTaps(area, false);
        return area;
    }

    // A press where the pills and the sausage overlap is judged for the pills first, so one stroke can both fill the
    // sausage and feed it to him; the order in which the areas start is the order in which a release reaches them.
    void startPuzzle() override
    {
        for (const SwipeArea& area : {drugEatSwipable, drugSwipable, weinerSwipable})
            takeTaps(area, true);
        idling().playThenLoop(startingAtTheRobot, eyeingTheSausage);
    }

    platform::Clip& idling() const { return idleLoop(mox); }

    void showMarkers() override
    {
        if (hintProgress == 0) {
            swipeHint({890, 419}, {805, 419});
            return;
        }
        swipeHint({815, 419}, {650, 419});
        tapHint({643, 380}, 1.4);
    }

    void feedBarePills()
    {
        if (swipeBlocked)
            return;
        swipeBlocked = true;
        drugSwipable->removeSelf();
        failWith("fail");
    }

    void hidePillsInSausage()
    {
        if (swipeBlocked)
            return;
        swipeBlocked = true;
        drugEatSwipable->removeSelf();
        play(mox, "drugson", Held);
        hintProgress = 1;
    }

    void feedSausage()
    {
        if (!swipeBlocked) {
            failWith("faileat");
            return;
        }
        play(mox, "drugeat", Held, [this] { moxClicked ? swallow() : spitOut(); });
        after(100, [this] {
            moxable = addTapArea("mox", {634, 411.5}, 130);
            onTap(moxable, [this] {
                moxClicked = true;
                moxable->removeSelf();
                addImage("SpecLvl3_stroke", {0, 0}, view().mainLayer)->playOnce();
            });
        });
    }

    void swallow()
    {
        beginWin(); // The hum and the lasers go on under the win screen.
        playEnding("win");
    }

    void spitOut() { failWith("fail3"); }

    // Each failure plays to its own sound, after the others have faded.
    void failWith(std::string_view animation)
    {
        beginFailure();
        takeBarDown();
        sounds().fadeSoundsAway();
        playEnding(animation);
    }

    SwipeArea drugEatSwipable, drugSwipable, weinerSwipable;
    TapArea moxable;
    bool swipeBlocked = false; // The pills are gone, into the sausage or to him.
    bool moxClicked = false;
};

const Registered<Level46> registered(SpecialLevel::declaration(46));

} // namespace

} // namespace mox
