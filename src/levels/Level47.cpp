#include "levels/SpecialLevel.h"

namespace mox {

namespace {

// The robot's last test: groom the cat. Brushed the way his fur lies, from his ears to his tail, he melts; brushed
// against it, he bristles. Three strokes either way decide it, and the third good one charms the professor itself.
class Level47 : public SpecialLevel {
public:
    Level47()
        : SpecialLevel({.prefix = "SpecLvl4", .failDelay = failDelay})
    {
    }

private:
    static constexpr int failDelay = 3500;
    static constexpr Point strokeCentre {648, 432};
    static constexpr double strokeRadius = 75;
    static constexpr int strokesToDecide = 3;
    static constexpr int groomedAchievement = 34;

    void setProps() override
    {
        brushSwipe = addStroke("swiperight", Direction::Right);
        brushSwipeLeft = addStroke("swipeleft", Direction::Left);
        onSwipe(brushSwipe, [this] { strokeAgainstFur(); });
        onSwipe(brushSwipeLeft, [this] { strokeWithFur(); });
    }

    // Kept for every stroke, and off until the robot has risen.
    SwipeArea addStroke(const std::string& name, Direction direction)
    {
        SwipeArea area = addSwipeArea(mox, direction, strokeCentre, strokeRadius);
        area->setName(name);
        area->removeAfterUse = false;
        takeTaps(area, false);
        return area;
    }

    void startPuzzle() override
    {
        brushClickable = addTapArea("brush", {665, 287}, 80);
        onTap(brushClickable, [this] { offerBrush(); });
        takeTaps(brushSwipe, true);
        takeTaps(brushSwipeLeft, true);
    }

    void showMarkers() override
    {
        static constexpr Point from {653, 432};
        static constexpr Point to {515, 432};
        swipeHint(from, to);
        if (hintProgress == 0)
            hintProgress = 1;
        else
            swipeHint(from, to, 1);
    }

    // Whether Mox is free for what the player asks, who then has him until it has played. A stroke that ends on the
    // brush is a stroke only: it takes him before the release reaches the brush.
    bool takeMox()
    {
        if (locked)
            return false;
        locked = true;
        return true;
    }

    void freeMox() { locked = false; }

    void offerBrush()
    {
        if (takeMox())
            play(mox, "clicked", [this] { freeMox(); });
    }

    void strokeWithFur()
    {
        if (!takeMox())
            return;
        if (++swipedToLeft < strokesToDecide) {
            play(mox, "leftswipe", [this] { freeMox(); });
            return;
        }
        sounds().fadeSoundsAway();
        beginWin();
        playEnding("win"); // Its own sound, after the fade has begun.
        unlockAchievement(groomedAchievement);
    }

    void strokeAgainstFur()
    {
        if (!takeMox())
            return;
        if (++swipedToRight < strokesToDecide) {
            play(mox, "rightswipe", [this] { freeMox(); });
            return;
        }
        sounds().fadeSoundsAway();
        sounds().playSound("fail1");
        beginFailure();
        takeBarDown();
        // He keeps on sulking for as long as the failure waits.
        play(mox, "prefail", Held, [this] {
            play(mox, "fail");
            setFail(failDelay);
        });
    }

    SwipeArea brushSwipe, brushSwipeLeft;
    TapArea brushClickable;
    int swipedToLeft = 0;
    int swipedToRight = 0;
    bool locked = false; // A stroke or the brush's scratch that the player asked for plays.
};

const Registered<Level47> registered(SpecialLevel::declaration(47, {{34}}));

} // namespace

} // namespace mox
