#include "levels/Level.h"

namespace mox {

namespace {

// The laundry: a fan guards the mouse. Overload the mains, then catch it in the dark.
class Level5 : public Level {
    static constexpr int hottest = 4;

    void setBackground() override { addRasterised("Lvl5_Fon1", {-254.6, -46}); }

    void setObjects() override
    {
        washer = addAnimated("washer_5");
        bucket = addAnimated("bucket_5", Tappable | ReportsTaps);
        thermostat = addAnimated("thermo_5", Tappable | ReportsTaps | Held);
        pipe = addAnimated("pipe_5");
        broom = addAnimated("sweeper_5", Tappable | ReportsTaps);
        iron = addAnimated("iron_5", Tappable | ReportsTaps);
        lightSwitch = addDrawer("Lvl5_switcher", {188, -81}, {{423, 258}, 65}, ReportsTaps);
        mox = addAnimated("mox_5", Tappable | RandomIdles);
        play(mox, "clicked");
        hangUnlitLamp();
        washerDoor = addTapArea("washer", {837, 583}, 110);
        washerSettings = addTapArea("washer_settings", {931, 432}, 75);
        addTapArea("mouse", {655, 255}, 80);

        onTap("washer", [this] { play(mox, "frown"); });
        onTap("washer_settings", [this] { turnWasherKnob(); });
        onTap("thermo_5", [this] { turnThermostat(); });
        onTap("iron_5", [this] { switchIronOn(); });
        onTap("Lvl5_switcher", [this] { flickLightSwitch(); });
        onTap("sweeper_5", [this] { launchBroom(); });
        onTap("bucket_5", [this] { takeTaps(bucket, false); });
        onTap("mouse", [this] { powerCut ? catchMouse() : pointAtMouse(); });
        onEnd("pipe_5", [this] { setWinTimer(Data::winDelay - 1000); });
    }

    void begin() override { sounds().loopedSound = 1; }

    void showMarkers() override
    {
        if (powerCut)
            tapHint({646, 248});
        else if (!washerIsFrenzy)
            tapHint({920, 433.5});
        else if (!ironIsOn)
            tapHint({333, 332.5});
        else if (thermoPos != hottest)
            tapHint({1107, 229.5});
        else
            tapHint({423, 253.5});
    }

    // The lit lamp is part of the switch's picture.
    void hangUnlitLamp() { lamp = addAnimated("Lvl5_Lamp", Tappable); }

    void turnWasherKnob()
    {
        washerIsFrenzy = !washerIsFrenzy;
        sounds().playSound("switch");
        play(washer, washerIsFrenzy ? "frenzy" : "idle");
        sounds().stopLooping();
        sounds().loopedSound = washerIsFrenzy ? 2 : 1;
        sounds().playBackground();
        checkBlackout();
    }

    void turnThermostat()
    {
        thermoPos = thermoPos % hottest + 1;
        play(thermostat, thermoPos == 1 ? "idle" : "pos" + std::to_string(thermoPos));
        checkBlackout();
        sounds().playSound("switch");
    }

    void switchIronOn()
    {
        iron->holdAnimationEnd = true;
        ironIsOn = true;
        checkBlackout();
    }

    void flickLightSwitch()
    {
        lampIsOn = !lampIsOn;
        lightSwitch->clickTriggerCocked = true;
        lampIsOn ? lamp->removeSelf() : hangUnlitLamp();
        sounds().playSound(lampIsOn ? "lamp" : "lampoff");
        checkBlackout();
    }

    void launchBroom()
    {
        broom->holdAnimationEnd = true;
        broom->setClickable(false);
        game().unlockAchievement(5);
    }

    void checkBlackout()
    {
        if (powerCut || thermoPos != hottest || !lampIsOn || !ironIsOn || !washerIsFrenzy)
            return;
        powerCut = true;
        sounds().stopLooping();
        sounds().stopLast();
        play(washer, "dead");
        washerSettings->removeSelf();
        washerDoor->removeSelf();
        lightSwitch->close();
        lightSwitch->setClickable(false);
        play(iron, "idle");
        iron->setClickable(false);
        hangUnlitLamp();
        sounds().playSound("blackout");
    }

    void pointAtMouse()
    {
        play(mox, "clicked");
        sounds().playSound("toy");
    }

    void catchMouse()
    {
        beginWin();
        sounds().fadeSoundsAway();
        sounds().playSound("mox happ");
        mox->removeSelf(); // From here on he is drawn in the pipe's clip.
        play(pipe, "win", Held | ReportsEnd);
    }

    AnimatableObject *washer {}, *bucket {}, *thermostat {}, *pipe {}, *broom {}, *iron {}, *mox {}, *lamp {};
    DrawerLike* lightSwitch {};
    Clickable *washerDoor {}, *washerSettings {};

    bool washerIsFrenzy = false;
    bool ironIsOn = false;
    bool lampIsOn = false;
    int thermoPos = 1;
    bool powerCut = false;
};

const Registered<Level5> registered(5);

} // namespace

} // namespace mox
