#include "levels/Level.h"

namespace mox {

namespace {

// The dinner table: Mox crunches his kibble at the feeder, and somebody has left a cucumber behind the roast. Slide the
// sausage out of the chicken's way and the chicken off the cucumber, then roll it off the table behind him. Any other
// push sends the dinner to the floor, and the crash sends him running.
class Level40 : public Level {
    static constexpr Point leftSausage = {445, 212};
    static constexpr Point rightSausage = {1030, 191};
    static constexpr Point chicken = {716, 187};
    static constexpr int sausageRadius = 85;
    static constexpr int chickenRadius = 110;
    static constexpr int drop = 120; // How far a dish is pushed down before it goes over the edge.
    static constexpr int slide = 150; // How far a dish is pushed along before it moves.

    void setBackground() override { addImage("Lvl40_Fon", {-326.5, -190.5}); }

    void setObjects() override
    {
        addAnimated("lvl40_thing");
        table = addAnimated("Lvl40_table", Held);
        addAnimated("Lvl40_feeder")->image->setScale(0.506);
        mox = addAnimated("Lvl40_Mox");
        mox->image->setScale(0.53);
        winPicture = addAnimated("Lvl40_mox_win");

        // A stroke that two areas of one dish both take counts for the first made: down before along.
        const SwipeArea sausageDown = addDish(Direction::Down, leftSausage, sausageRadius, drop);
        const SwipeArea sausage2 = addDish(Direction::Down, rightSausage, sausageRadius, drop);
        chickenDown = addDish(Direction::Down, chicken, chickenRadius, drop);
        const SwipeArea chickenLeft = addDish(Direction::Left, chicken, chickenRadius, slide);
        chickenRight = addDish(Direction::Right, chicken, chickenRadius, slide);
        const SwipeArea sausageLeft = addDish(Direction::Left, leftSausage, sausageRadius, slide);

        onSwipe(sausageDown, [this] { knockOff("fail1"); });
        onSwipe(sausage2, [this] { knockOff(chickenToLeft ? "sl fail3" : leftSausageMoved ? "sl fail1" : "fail2"); });
        onSwipe(chickenDown, [this] { knockOff(leftSausageMoved ? "sl fail2" : "fail3"); });
        onSwipe(chickenLeft, [this] { leftSausageMoved ? pushChickenAside() : knockOff("fail4"); });
        onSwipe(chickenRight, [this] { knockOff(leftSausageMoved ? "sausagechickenfail" : "fail5"); });
        onSwipe(sausageLeft, [this, sausageDown] { pushSausageAside(sausageDown); });
    }

    void begin() override { sounds().loopedSound = 1; }

    void showMarkers() override
    {
        climb({
            // The stroke runs past the 150 units that the sausage needs.
            {leftSausageMoved, Marker::swipe({452, 207}, {282, 207})},
            {chickenToLeft, Marker::swipe({693, 187}, {463, 187})},
            {false, Marker::swipe({726, 164}, {726, 488})},
        });
    }

    SwipeArea addDish(Direction way, Point centre, int radius, int threshold)
    {
        SwipeArea area = addSwipeArea(mox, way, centre, radius);
        area->threshold = threshold;
        return area;
    }

    void pushSausageAside(const SwipeArea& sausageDown)
    {
        sausageDown->removeSelf();
        playOverMox("sausageleft", [this] { play(mox, "idle"); });
        leftSausageMoved = true;
    }

    void pushChickenAside()
    {
        playOverMox("chickenleft", [this] { play(mox, "idle"); });
        chickenRight->removeSelf();
        chickenDown->removeSelf();
        chickenToLeft = true;
        const SwipeArea cucumber = addSwipeArea(mox, Direction::Down, {731, 156}, 90);
        onSwipe(cucumber, [this] { rollCucumberOff(); });
        noHint = false; // The next step may be hinted at once, even during the pause after a hint.
    }

    // Whatever is still on the table stays there: the right sausage can no longer spoil it.
    void rollCucumberOff()
    {
        beginWin();
        unlockAchievement(18);
        playOverMox("cucumber", [this] {
            play(mox, "scared", Held, [this] { play(winPicture, "win", Held, [this] { setWinTimer(); }); });
            sounds().stopLooping();
            play(table, "win");
        });
    }

    void knockOff(std::string_view fall)
    {
        beginFailure();
        noHint = true;
        playOverMox(fall, [this] {
            sounds().stopLooping();
            play(mox, "scared", Held, [this] { setFail(); });
        });
    }

    // While a dish moves the table draws Mox, so that he can look round at it; it leaves him settled over his bowl on
    // its last frame, where his own clip takes over again.
    void playOverMox(std::string_view animation, Action then)
    {
        platform::Clip& settled = table->image->inner("Lvl40_settled");
        settled.visible = true;
        mox->image->visible = false;
        play(table, animation, [this, &settled, then = std::move(then)] {
            settled.visible = false;
            mox->image->visible = true;
            then();
        });
    }

    Animated table, mox, winPicture;
    SwipeArea chickenDown, chickenRight;

    bool leftSausageMoved = false;
    bool chickenToLeft = false;
};

const Registered<Level40> registered({
    .content = 40,
    .loops = {{1, "loop"}},
    .emblems = {{18}},
});

} // namespace

} // namespace mox
