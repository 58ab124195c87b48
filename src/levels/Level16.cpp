#include "levels/Level.h"

namespace mox {

namespace {

constexpr int achievement = 11;

// The parlour: the warmest bed in the house is the heated tank, and a tarantula lives in it. Nothing scares a spider
// like a vacuum cleaner, and the gramophone has a record of one.
class Level16 : public Level {
    static constexpr int spiderHears = 1200;

    void setBackground() override { addRasterised("Lvl16_Fon", {-131.5, -138}); }

    void setObjects() override
    {
        mox = addAnimated("mox_16", Tappable);
        freshener = addAnimated("lvl16_freshener", Tappable);
        tank = addAnimated("fishtank_16", Tappable);
        arm = addAnimated("Lvl16_mox_arm");
        gramophone = addAnimated("gramophone_16", Tappable);

        onTap(freshener, [this] { spray(); });
        onTap(gramophone, [this] { spinTurntable(); });
    }

    void showMarkers() override
    {
        if (hintProgress == 0)
            tapHint({1025, 452});
        else if (hintProgress == 1)
            swipeHint({1081, 384}, {1081, 471});
        else
            tapHint({441, 574.5});
    }

    // The turntable turns, but nothing plays until the needle is down.
    void spinTurntable()
    {
        sounds().stopMusic();
        sounds().playSound("gram up");
        hintProgress = 1;
        switchLoop(1);
        play(gramophone, "noneedlego");
        takeTaps(gramophone, false);
        // The swipe reports under Mox's name, as if he had put the needle down himself.
        onSwipe(addSwipeArea(mox, Direction::Down, {1085, 397}, 80), [this] { playTheRecord(); });
        sounds().noMoreMusic = true;
    }

    void playTheRecord()
    {
        play(gramophone, "needlego");
        sounds().stopLooping();
        sounds().playSound("hov up");
        switchLoop(2);
        noHint = true;
        after(spiderHears, [this] { scareSpider(); });
    }

    void scareSpider()
    {
        play(tank, "go_away", Held, [this] { openTheTank(); });
        takeTaps(tank, false);
        noHint = false;
        hintProgress = 2;
    }

    // The spray may have settled the scene while the spider packed: then the tank stays shut.
    void openTheTank()
    {
        if (decided())
            return;
        takeTaps(tank, true);
        onTap(tank, [this] { moveIn(); });
    }

    void moveIn()
    {
        sounds().stopLast(); // The spider's hiss, which this very tap set off.
        sounds().fadeSoundsAway();
        sounds().playSound("win");
        play(tank, "empty");
        // The win clip draws Mox from here on, his arm too; the arm's object stays, out of sight.
        finale(addAnimated("win_16"), "idle", {mox});
        arm->image->visible = false;
    }

    void preWin() override
    {
        unlockAchievement(achievement);
        Level::preWin();
    }

    // Lavender, far too much of it. The failure is certain from the first puff.
    void spray()
    {
        beginFailure();
        hold(freshener);
        whenEnds(freshener, [this] {
            play(mox, "fall", Held, [this] { setFail(); });
            play(arm, "fall", Held);
        });
    }

    Animated mox, freshener, tank, arm, gramophone;
};

const Registered<Level16> registered({
    .content = 16,
    .loops = {{1, "loop gram"}, {2, "loop hov"}},
    .emblems = {{achievement}},
});

} // namespace

} // namespace mox
