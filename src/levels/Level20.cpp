#include "levels/Level.h"

#include <array>

namespace mox {

namespace {

// Grandmother's parlour: a smoked fish lies behind the glass of the china cabinet, and its key is inside the nesting
// doll on the shelf. Wind up the music box and the whole room dances; poke the doll while it hops, and it comes apart
// and drops the key.
class Level20 : public Level {
    static constexpr Point box = {428, 542};
    static constexpr Point doll = {1008, 176};
    static constexpr Point key = {1020, 568};

    void setBackground() override { addImage("Lvl20_Fon", {-193.5, 493}); }

    void setObjects() override
    {
        addDrawer("cabinet_20", {241.5, 21.5}); // No tap area: it stays shut, and only its door opens.
        vase2 = addAnimated("vasa2_20");
        vase1 = addAnimated("vasa1_20");
        musicBox = addAnimated("box_20", Tappable);
        tableware = addAnimated("tableware_20");
        mox = addAnimated("mox_20", Tappable);
        nestingDoll = addAnimated("doll_20");
        door = addAnimated("door_20", Plain, view().foreLayer);
        dollArea = addTapArea("dolly", {1010, 170}, 45);
        takeTaps(dollArea, false);

        onTap(musicBox, [this] { startDance(); });
        onTap(dollArea, [this] { knockDollApart(); });
    }

    // No begin: the parlour has no background loop, only its music.

    void showMarkers() override
    {
        if (hintProgress == 2) {
            tapHint(key);
            return;
        }
        tapHint(box);
        if (hintProgress == 1)
            tapHint(doll, 1);
        hintProgress = 1;
    }

    // While the key falls the box and the doll are spent, and there is no key to show yet: nothing is shown and no hint
    // is spent, however the pause after an earlier hint ends.
    std::array<Animated, 4> dancers() const { return {vase1, vase2, tableware, nestingDoll}; }

    void startDance()
    {
        for (const Animated& dancer : dancers())
            play(dancer, "clicked");
        takeTaps(dollArea, true);
        sounds().playSound("dancer");
        takeTaps(musicBox, false);
        whenEnds(musicBox, [this] { stopDance(); });
    }

    // Everything snaps back to its still picture, cut short wherever it was. A tune that ran its course plays on.
    void stopDance()
    {
        takeTaps(musicBox, true);
        musicBox->animationTriggerCocked = false;
        for (const Animated& dancer : dancers())
            play(dancer, "idle");
        play(musicBox, "idle");
        takeTaps(dollArea, false);
    }

    void knockDollApart()
    {
        stopDance();
        takeTaps(musicBox, false); // For good: the key is out.
        sounds().stopLast();
        hintsHeld = true; // Until the key lies.
        play(nestingDoll, "keyfall", Held, [this] { keyLands(); });
        dollArea->removeSelf();
    }

    void keyLands()
    {
        hintsHeld = false;
        hintProgress = 2;
        keyArea = addTapArea("key", {1022, 565}, 60);
        onTap(keyArea, [this] { openCabinet(); });
    }

    void openCabinet()
    {
        sounds().playSound("win");
        keyArea->removeSelf();
        stopClicks();
        play(nestingDoll, "keyout"); // The key is in Mox's paw now.
        play(door, "clicked", Held);
        sounds().playSound("win", 0.25);
        unlockAchievement(18);
        // The door swings on the fore layer, over the cat who climbs in behind it.
        win = addAnimated("win_20");
        win->image->setScale(1.118);
        finale(win, "clicked", {mox});
    }

    Animated vase1, vase2, musicBox, tableware, mox, nestingDoll, door, win;
    TapArea dollArea, keyArea;
};

const Registered<Level20> registered({
    .content = 20,
    .drawerClips = {{"cabinet_20", "lvl20_cabinet"}},
});

} // namespace

} // namespace mox
