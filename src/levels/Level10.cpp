/*
 * Runs a short tap and swipe puzzle on two pieces of state, vacuumIsOn and the hint stage.
 * Switching the cleaner on opens a swipe area over the pillow, and switching it off closes that
 * again. A swipe in between drops the pillow and uncovers the tap area that leads to the win.
 * hintProgress is more than a hint here, since pillowHasDropped() reads it. The win is a chain of
 * animations: "point_gun", then "give_away", then "win".
 */
#include "levels/Level.h"

namespace mox {

namespace {

// The den: the dog has the roast. The vacuum cleaner pulls a pillow loose, and behind the pillow is a water pistol.
class Level10 : public Level {
    enum Stage { SwitchOn, PullPillow, TakeWaterGun };

    void setBackground() override { addRasterised("lvl10_back", {-52, -218}); }

    void setObjects() override
    {
        couch = addAnimated("couch_10"); // The vacuum cleaner is drawn in its clip.
        pillow = addAnimated("pillow_10", Tappable);
        const Animated fish = addAnimated("fish_10", Tappable);
        dog = addAnimated("dickhead_10", Tappable);
        mox = addAnimated("mox_10", Tappable | RandomIdles);
        fish->image->setSize(289.25, 169.2);
        mox->image->setSize(281, 220);
        pillow->image->setSize(205.8, 220);
        onTap(addTapArea("vacuum_head", {390, 711}, 105), [this] { pokeVacuumHead(); });
        onTap(addTapArea("vacuum", {1170, 522}, 120), [this] { vacuumIsOn ? switchVacuumOff() : switchVacuumOn(); });
    }

    void showMarkers() override
    {
        if (hintProgress == SwitchOn)
            tapHint({1135, 565});
        else if (hintProgress == PullPillow)
            swipeHint({583, 188}, {583, 450});
        else
            tapHint({595, 229});
    }

    bool pillowHasDropped() const { return hintProgress == TakeWaterGun; }

    void pokeVacuumHead()
    {
        // The couch's clip also shows the cleaner at work, so a hiss while it is on would break
        // off "work".
        if (!vacuumIsOn)
            play(couch, "hiss");
    }

    void switchVacuumOn()
    {
        // Each switching on before the drop makes a new swipe area, as switchVacuumOff() has
        // deactivated the last one. After the drop the cleaner still runs, but the hint stays at
        // TakeWaterGun.
        if (!pillowHasDropped()) {
            hintProgress = PullPillow;
            pillowSwipable = addSwipeArea(pillow, Direction::Down, {605, 193}, 120);
            pillowSwipable->threshold = 120;
            onSwipe(pillowSwipable, [this] { dropPillow(); });
        }
        vacuumIsOn = true;
        play(couch, "work");
        switchLoop(1);
    }

    void switchVacuumOff()
    {
        if (!pillowHasDropped())
            hintProgress = SwitchOn;
        vacuumIsOn = false;
        play(couch, "idle");
        sounds().stopLooping();
        // The area exists by now: the cleaner starts switched off, and its first switching on
        // creates it.
        pillowSwipable->deactivate();
    }

    void dropPillow()
    {
        play(pillow, "drop", Held);
        takeTaps(pillow, false);
        onTap(addTapArea("watergun", {594, 220}, 85), [this] { takeWaterGun(); });
        hintProgress = TakeWaterGun;
    }

    void takeWaterGun()
    {
        play(pillow, "gotWatergun");
        secureWin();
        play(mox, "point_gun", Held, [this] { play(dog, "give_away", Held, [this] { handRoastOver(); }); });
        noHint = true;
    }

    void handRoastOver()
    {
        beginWin();
        play(mox, "win", [this] { setWinTimer(); });
        play(dog, "give_away2");
    }

    Animated couch, pillow, dog, mox;
    SwipeArea pillowSwipable;

    bool vacuumIsOn = false;
};

const Registered<Level10> registered({.content = 10, .loops = {{1, "cleaner loop"}}});

} // namespace

} // namespace mox
