#include "levels/SpecialLevel.h"

namespace mox {

namespace {

// The robot's second test: does a cat really have nine lives? Each pull of the handle shocks Mox and costs him one, but
// eight shocks leave him so charged that, with one life to go, a single poke sends it all back at the professor.
class Level45 : public SpecialLevel {
public:
    Level45()
        : SpecialLevel({.prefix = "SpecLvl2", .failDelay = 3200})
    {
    }

private:
    static constexpr int allLives = 9;

    void setProps() override
    {
        addPanel([this] { fitHandle(); });
        play(panel, "start"); // Still lowered, until the robot rises.
    }

    void showMarkers() override { tapHint(hintProgress == 0 ? Point {983, 661} : Point {674, 296}); }

    void fitHandle()
    {
        if (handle)
            return;
        handle = addTapArea("handle", {993, 634}, 75);
        onTap(handle, [this] { shock(); });
        livesPanel = addAnimated("SpecLvl2_live_panel");
    }

    void shock()
    {
        --lives;
        // "pos1" has the first shock's sound, "pos8" the eighth's; the last life goes without one.
        play(livesPanel, "pos" + std::to_string(allLives - lives));
        if (lives == 1) {
            moxTapArea = addTapArea("mox", {694, 336}, 160);
            onTap(moxTapArea, [this] { dischargeMox(); });
            hintProgress = 1;
        }
        if (lives == 0) {
            sounds().fadeSoundsAway();
            sounds().playSound("fail1");
        }
        takeTaps(handle, false);
        panel->goThrough = true; // Every pull is pulled from the top.
        play(panel, "go");
        if (lives == 0) {
            beginFailure();
            playEnding("fail");
        } else {
            play(mox, "shock", [this] { takeTaps(handle, true); });
        }
    }

    void dischargeMox()
    {
        beginWin();
        sounds().fadeSoundsAway();
        playEnding("win"); // Its own sound, after the fade has begun.
    }

    TapArea handle, moxTapArea;
    Animated livesPanel;
    int lives = allLives;
};

const Registered<Level45> registered(SpecialLevel::declaration(45));

} // namespace

} // namespace mox
