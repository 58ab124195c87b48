#include "levels/Level.h"

#include <utility>

namespace mox {

namespace {

// The sofa: a rat has taken Mox's cushion. Somebody sewed a water pistol in under a patch, and its stitches come loose.
class Level18 : public Level {
    enum Stage { TearPatch, TakeWaterPistol };

    static constexpr int stitchThreshold = 160;
    // Frames of the rat's idle loop on which it turns to look at the cocoa, and at the remote's lodgers.
    static constexpr int lookAtCocoa = 121;
    static constexpr int lookAtLodgers = 161;

    void setBackground() override { addImage("Lvl18_Fon", {-26.5, -282}); }

    void setObjects() override
    {
        addDrawer("Lvl18_sofa", {32.5, 146}); // Drawers without a tap area: plain pictures that never change.
        addAnimated("patch1_18", Tappable | Held);
        addAnimated("patch2_18");
        addDrawer("Lvl18_garbage", {-33.5, 328});
        patch = addAnimated("patch3_18");
        cup = addAnimated("cup_18", Tappable | Held);
        remote = addAnimated("remotecontrol_18", Tappable | Held);
        rat = addAnimated("rat_18", Tappable);
        mox = addAnimated("mox_18", Tappable);
        const SwipeArea stitch = addSwipeArea(patch, Direction::Down, {716, 323}, 80);
        stitch->threshold = stitchThreshold;
        addImage("Lvl18_shadow", {-38, -1}, view().foreLayer);

        onSwipe(stitch, [this] { tearPatch(); });
        onTap(cup, [this] { lookOnce(cocoaSeen, lookAtCocoa); });
        onTap(remote, [this] { lookOnce(lodgersSeen, lookAtLodgers); });
    }

    // The rat keeps an eye on its neighbours: when the cocoa goes over, or the lodgers come out of the remote, its
    // lounging loop turns to look at once. Each of them plays its tap only once.
    void lookOnce(bool& seen, int look)
    {
        if (std::exchange(seen, true))
            return;
        idleLoop(rat).gotoAndPlay(look); // Begun anew whenever it lounges again.
    }

    void showMarkers() override
    {
        if (hintProgress == TearPatch)
            swipeHint({714, 330}, {826, 500});
        else
            tapHint({832, 672});
    }

    void tearPatch()
    {
        noHint = true;
        unlockAchievement(13);
        play(patch, "clicked", Held, [this] { dropWaterPistol(); });
    }

    // It tumbles out of the sofa onto the floor, at Mox's feet.
    void dropWaterPistol()
    {
        onTap(addTapArea("firearm", {831, 680}, 85), [this] { takeAim(); });
        noHint = false;
        hintProgress = TakeWaterPistol;
    }

    void takeAim()
    {
        play(patch, "empty"); // Mox's clip draws the pistol from here on.
        beginWin();
        play(mox, "win1", Held, [this] { play(rat, "pass", [this] { settleIn(); }); });
    }

    // The rat makes itself at home in the rubbish, and the cushion is Mox's again.
    void settleIn()
    {
        play(rat, "chill", Held);
        play(mox, "win2", Held, [this] { setWinTimer(); });
    }

    Animated patch, cup, remote, rat, mox;
    bool cocoaSeen = false;
    bool lodgersSeen = false;
};

const Registered<Level18> registered({
    .content = 18,
    .emblems = {{13}},
});

} // namespace

} // namespace mox
