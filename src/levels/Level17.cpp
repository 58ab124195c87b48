#include "levels/Level.h"

#include <array>
#include <utility>

namespace mox {

namespace {

// The nursery at night: Mox wants the socks on the string of lights. Drop both, and the robot vacuum cleaner chokes
// on the second one; a poke at it sets it free, and Mox with it. Whatever hides in the laundry basket wants to sleep.
class Level17 : public Level {
    enum Leg { RightOut, RightFurther, BackLeft };
    static constexpr std::array<std::string_view, 3> legs = {"right_1", "right_2", "left_1"};

    void setBackground() override { addImage("Lvl17_Fon", {-229, -247.5}); }

    void setObjects() override
    {
        basket = addAnimated("basket_17", Tappable);
        mox = addAnimated("mox_17", Tappable | Restarts);
        saliva = addAnimated("saliva_17");
        sockForTheBed = addAnimated("sock2_17");
        sockForTheFloor = addAnimated("sock1_17");
        vacuum = addAnimated("vacuum_17");
        drive(RightOut);
        socks = addTapArea("socks", {776, 137}, 95);

        onTap(basket, [this] { alienAngry ? wakeTheAlienAgain() : wakeTheAlien(); });
        onTap(mox, [this] { drool(); });
        onTap(socks, [this] { dropASock(); });
    }

    void begin() override { sounds().loopedSound = 1; }

    void showMarkers() override
    {
        if (hintProgress == 0)
            tapHint({786, 116});
        else
            tapHint({699, 612});
    }

    // The cleaner goes its round for as long as the scene lasts, the failure included.
    void drive(Leg leg)
    {
        vacuumStage = leg;
        play(vacuum, legs[leg], [this] { endLeg(); });
    }

    void endLeg()
    {
        if (socksOff == 2 && vacuumStage != BackLeft)
            choke();
        else
            drive(Leg((vacuumStage + 1) % legs.size()));
    }

    void dropASock()
    {
        if (++socksOff == 1) {
            play(sockForTheBed, "clicked", Held);
            return;
        }
        play(sockForTheFloor, "clicked", Held);
        socks->removeSelf();
        noHint = true;
        hintProgress = 1;
    }

    void choke()
    {
        play(vacuum, "choked");
        switchLoop(2);
        sockForTheFloor->removeSelf(); // The cleaner's clip has it now.
        if (!alienStrikes) {
            takeTaps(vacuum, true);
            onTap(vacuum, [this] { clearTheCleaner(); });
        }
        if (!mox->removed())
            mox->isAnimated = false; // He stares at it.
        noHint = false;
    }

    void clearTheCleaner()
    {
        finale(vacuum, "win", {mox, sockForTheBed}, 10); // Its clip draws Mox and the sock on the bed from here on.
        switchLoop(1);
    }

    void drool()
    {
        takeTaps(mox, false);
        play(saliva, "clicked", [this] {
            if (!mox->removed())
                takeTaps(mox, true);
        });
    }

    void wakeTheAlien()
    {
        unlockAchievement(12);
        alienAngry = true;
    }

    // Twice is once too often: Mox is taken away.
    void wakeTheAlienAgain()
    {
        alienStrikes = true;
        sounds().fadeSoundsAway();
        takeTaps(socks, false);
        takeTaps(mox, false);
        play(basket, "fail", Held, [this] { takeMoxAway(); });
        // The saucer's beam has to shine over Mox, and the basket lies under him: its light comes on top, in step.
        beam = addImage("Lvl17_beam", {0, 0}, view().foreLayer);
        beam->playOnce();
        disarm(vacuum);
        takeTaps(basket, false);
    }

    void takeMoxAway()
    {
        play(basket, socksOff == 0 ? "failend1" : "failend2");
        stopClicks();
        mox->removeSelf(); // The basket's clip has him now, in the saucer,
        std::exchange(beam, nullptr)->removeFromParent(); // and the beam's picture of him goes with him.
        setFail(1200);
    }

    Animated basket, mox, saliva, sockForTheBed, sockForTheFloor, vacuum;
    TapArea socks;
    platform::Clip* beam = nullptr; // Laid over the room while the saucer takes Mox up.

    Leg vacuumStage = RightOut;
    int socksOff = 0;
    bool alienAngry = false;
    bool alienStrikes = false; // The failure has begun.
};

const Registered<Level17> registered({
    .content = 17,
    .loops = {{1, "loop cleaner"}, {2, "loop noise"}},
    .emblems = {{12}},
});

} // namespace

} // namespace mox
