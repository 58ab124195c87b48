#include "levels/Level.h"

#include <utility>

namespace mox {

namespace {

// The laundry: a fan guards the mouse. Overload the mains, then catch it in the dark.
class Level5 : public Level {
    static constexpr int hottest = 4;
    // Each position's loop of the thermostat: the dial at rest, then its needle swinging over from the position before.
    static constexpr Span needleSettles {1, 72};
    static constexpr Span needleSwings {73, 84};
    // The dead washer's: everything winding down at the bang, then the stillness.
    static constexpr Span windingDown {1, 30};
    static constexpr Span standingStill {31, 180};
    // The unlit lamp's: the lamp hanging there, then its light dying away when it is switched off.
    static constexpr Span lampHangs {1, 120};
    static constexpr Span lampGoesOut {121, 140};

    void setBackground() override { addRasterised("Lvl5_Fon1", {-254.6, -46}); }

    void setObjects() override
    {
        washer = addAnimated("washer_5");
        bucket = addAnimated("bucket_5", Tappable);
        thermostat = addAnimated("thermo_5", Tappable | Held);
        idleLoop(thermostat).playThenLoop(needleSettles, needleSettles);
        pipe = addAnimated("pipe_5");
        broom = addAnimated("sweeper_5", Tappable);
        iron = addAnimated("iron_5", Tappable);
        lightSwitch = addDrawer("Lvl5_switcher", {188, -81}, {{423, 258}, 65});
        mox = addAnimated("mox_5", Tappable | RandomIdles);
        play(mox, "clicked");
        hangUnlitLamp(lampHangs);
        washerDoor = addTapArea("washer", {837, 583}, 110);
        washerSettings = addTapArea("washer_settings", {931, 432}, 75);
        const TapArea mouse = addTapArea("mouse", {655, 255}, 80);

        onTap(washerDoor, [this] { play(mox, "frown"); });
        onTap(washerSettings, [this] { turnWasherKnob(); });
        onTap(thermostat, [this] { turnThermostat(); });
        onTap(iron, [this] { switchIronOn(); });
        onToggle(lightSwitch, [this](bool) { flickLightSwitch(); });
        onTap(broom, [this] { launchBroom(); });
        onTap(bucket, [this] { takeTaps(bucket, false); });
        onTap(mouse, [this] { powerCut ? catchMouse() : pointAtMouse(); });
    }

    void begin() override { sounds().loopedSound = 1; }

    void showMarkers() override
    {
        climb({
            {washerIsFrenzy, Marker::tap({920, 433.5})},
            {ironIsOn, Marker::tap({333, 332.5})},
            {thermoPos == hottest, Marker::tap({1107, 229.5})},
            {powerCut, Marker::tap({423, 253.5})},
            {false, Marker::tap({646, 248})},
        });
    }

    // The lit lamp is part of the switch's picture; the unlit one takes its place as the light goes out.
    void hangUnlitLamp(Span first)
    {
        lamp = addAnimated("Lvl5_Lamp", Tappable);
        idleLoop(lamp).playThenLoop(first, lampHangs);
    }

    void turnWasherKnob()
    {
        washerIsFrenzy = !washerIsFrenzy;
        sounds().playSound("switch");
        play(washer, washerIsFrenzy ? "frenzy" : "idle");
        switchLoop(washerIsFrenzy ? 2 : 1);
        checkBlackout();
    }

    void turnThermostat()
    {
        thermoPos = thermoPos % hottest + 1;
        play(thermostat, thermoPos == 1 ? "idle" : "pos" + std::to_string(thermoPos));
        liveLoop(thermostat).playThenLoop(needleSwings, needleSettles);
        checkBlackout();
        sounds().playSound("switch");
    }

    void switchIronOn()
    {
        hold(iron);
        ironIsOn = true;
        checkBlackout();
    }

    void flickLightSwitch()
    {
        lampIsOn = !lampIsOn;
        lampIsOn ? lamp->removeSelf() : hangUnlitLamp(lampGoesOut);
        sounds().playSound(lampIsOn ? "lamp" : "lampoff");
        checkBlackout();
    }

    void launchBroom()
    {
        hold(broom);
        takeTaps(broom, false);
        unlockAchievement(5);
    }

    void checkBlackout()
    {
        if (powerCut || thermoPos != hottest || !lampIsOn || !ironIsOn || !washerIsFrenzy)
            return;
        powerCut = true;
        sounds().stopLooping();
        sounds().stopLast();
        play(washer, "dead");
        liveLoop(washer).playThenLoop(windingDown, standingStill);
        washerSettings->removeSelf();
        washerDoor->removeSelf();
        lightSwitch->close();
        takeTaps(lightSwitch, false);
        play(iron, "idle");
        takeTaps(iron, false);
        hangUnlitLamp(lampGoesOut);
        // Only the moon lights the room now: its picture lies over all of it.
        night = addImage("Lvl5_night", {0, 0}, view().foreLayer);
        night->playOnce();
        huddleInTheDark();
        sounds().playSound("blackout");
    }

    // The bang frightens him, and he huddles through the dark: a picture of him takes his place, while his own clip
    // plays on unseen and still takes his taps.
    void huddleInTheDark()
    {
        frightenedMox = addImage("Lvl5_moxdark", {0, 0}, view().mainLayer);
        frightenedMox->pointerEnabled = false;
        frightenedMox->playOnce();
        mox->image->alpha = 0;
    }

    void pointAtMouse()
    {
        play(mox, "clicked");
        sounds().playSound("toy");
    }

    void catchMouse()
    {
        sounds().fadeSoundsAway();
        sounds().playSound("mox happ");
        // The chase runs over the whole room, so the pipe comes to the top and draws the night itself.
        moveToTop(pipe, view().mainLayer);
        std::exchange(night, nullptr)->removeFromParent();
        std::exchange(frightenedMox, nullptr)->removeFromParent();
        finale(pipe, "win", {mox}, Data::winDelay - 1000);
    }

    Animated washer, bucket, thermostat, pipe, broom, iron, mox, lamp;
    Drawer lightSwitch;
    TapArea washerDoor, washerSettings;
    platform::Clip* night = nullptr;
    platform::Clip* frightenedMox = nullptr;

    bool washerIsFrenzy = false;
    bool ironIsOn = false;
    bool lampIsOn = false;
    int thermoPos = 1;
    bool powerCut = false;
};

const Registered<Level5> registered({
    .content = 5,
    .loops = {{1, "loop1"}, {2, "loop2"}},
    .emblems = {{5}},
});

} // namespace

} // namespace mox
