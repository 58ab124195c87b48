#include "levels/Level.h"

namespace mox {

namespace {

// The lounge: the fish tank is padlocked and the net is torn, but Mox has a claw that cuts glass.
class Level6 : public Level {
    static constexpr int achievement = 6;

    void setBackground() override
    {
        addRasterised("Lvl6_Fon1", {-654.5, -495}, view().backLayer, platform::white, {2080, 1282});
    }

    void setObjects() override
    {
        tank = addAnimated("fishtank_6");
        filter = addAnimated("filter_6");
        castle = addAnimated("castle_6", Tappable);
        crayfish = addAnimated("cancer_6", Tappable);
        fish = addAnimated("fish_6", Untouchable); // It swims over things that take taps.
        mox = addAnimated("mox_6", Tappable | RandomIdles);
        addAnimated("boiler_6", Tappable);
        const Animated phone = addAnimated("phone_6", Tappable);
        addAnimated("vase_6", Tappable);
        addAnimated("scoop_6");

        onTap(phone, [this] { unlockAchievement(achievement); });
        onSwipe(addSwipeArea(mox, Direction::Left, {1149, 540}, 90), [this] { cutTheGlass(); });
    }

    void showMarkers() override { swipeHint({1146, 555}, {860, 555}); }

    void cutTheGlass()
    {
        // From here on they are all drawn in the finale's clip.
        for (const Animated& object : {mox, filter, tank, fish, castle, crayfish})
            object->removeSelf();
        sounds().fadeSoundsAway();
        beginWin();
        play(addAnimated("final_6"), "idle", Held, [this] {
            setWinTimer();
            unlockAchievement(achievement);
        });
    }

    Animated tank, filter, castle, crayfish, fish, mox;
};

const Registered<Level6> registered({
    .content = 6,
    .loops = {{BackgroundLoop::any, "loop1"}},
    .emblems = {{6}},
});

} // namespace

} // namespace mox
