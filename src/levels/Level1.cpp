/*
 * Runs a chain of taps and drags in which one finished animation opens the way to the next step.
 * Opening the dumpster drops a bottle, the bottle makes Mox drunk for a while, and a cat tapped in
 * that time leaves a lid to drag onto the barrel, which sends the bum off. The sign goes through
 * its own round of phases beside this chain, and the two meet in callAtHatch(). The flags are set
 * in one callback and read in a later one, so the order of setting and clearing them matters.
 */
#include "levels/Level.h"

namespace mox {

namespace {

// The rainy back street: fizzy pop makes Mox bold enough to face the tomcat, whose lid shelters the old man's fire.
// Once the man has gone off with his supper, the way to the fish shop's hatch is free.
class Level1 : public Level {
    // The stages follow the puzzle, but showMarkers() itself moves Drink and Ring one step on:
    // after the bottle is cast, the first request marks the bottle alone and the second marks
    // bottle and cat.
    enum Hint { OpenDumpster, Drink, DrinkThenCat, CarryLid, Ring, RingThenHatch };
    // Names what the sign is doing now, so advanceSign() switches on the phase that has just
    // ended. A tap in Dark leads to Ringing, two animation ends lead through HatchOpen to Closing,
    // and a third leads back to Dark.
    enum class SignPhase { Dark, Ringing, HatchOpen, Closing };

    static constexpr Point bottleOrigin {838, 342.5};
    static constexpr int bottleLying = 3;

    void setBackground() override
    {
        addRasterised("lvl1_back", {-179, -110.6});
        addRasterised("Lvl1_houses", {-100, -315}, view().mainLayer, platform::transparent);
    }

    void setObjects() override
    {
        addAnimated("Lvl1_people", Plain, view().backLayer);
        addAnimated("Lvl1_rain", Untouchable, view().foreLayer);
        addAnimated("Lvl1_rain_ripples", Untouchable, view().foreLayer);
        sign = addAnimated("Lvl1_Boobs", Tappable);
        barrel = addAnimated("Lvl1_barrel");
        bum = addAnimated("Lvl1_Bum", Tappable);
        dumpster = addDrawer("lvl1_dumpster", {838, 343}, {{1084, 458}, 180});
        cat = addAnimated("Lvl1_trashcat", Tappable);
        mox = addAnimated("Lvl1_mox", Tappable, view().foreLayer);
        view().foreLayer->pointerEnabled = true;

        onToggle(dumpster, [this](bool nowOpen) { swingDumpsterLid(nowOpen); });
        onTap(sign, [this] { advanceSign(); });
    }

    // The opening plays under the veil, without its sounds.
    void begin() override
    {
        addVeil();
        play(cat, "clicked", [this] { catHasFinished(); });
        sounds().stopLast();
        play(mox, "terrified");
        sounds().stopLast();
    }

    void endOpening()
    {
        loading = false;
        realStart();
        onTap(cat, [this] { provokeCat(); });
        mox->activateRandomIdle();
    }

    void showMarkers() override
    {
        switch (hintProgress) {
        case OpenDumpster: tapHint({1019, 450}); break;
        case Drink:
            tapHint({1000, 714});
            hintProgress = DrinkThenCat;
            break;
        case DrinkThenCat:
            tapHint({1000, 714});
            tapHint({245, 505}, 1);
            break;
        case CarryLid: swipeHint({245, 505}, {495, 373}); break;
        case Ring:
            tapHint({785, 102});
            hintProgress = RingThenHatch;
            break;
        case RingThenHatch:
            tapHint({785, 102});
            tapHint({741, 289}, 1);
            break;
        }
    }

    void swingDumpsterLid(bool nowOpen)
    {
        if (nowOpen && !bottleIsCast)
            castBottle();
        sounds().playSound(nowOpen ? "trashbin_open" : "trashbin_close");
    }

    void castBottle()
    {
        // Stays set for good, so opening the lid again casts no second bottle.
        bottleIsCast = true;
        platform::Clip* falling = addImage("lvl1_bottle", bottleOrigin);
        sounds().playSound("bottle");
        hintProgress = Drink;
        // The falling image is only a picture. On its last frame it gives way to a drawer at the
        // same origin, and the watcher cancels itself first, so that the swap happens once.
        bottleWatcher = everyFrame([this, falling] {
            if (!falling->onLastFrame())
                return;
            bottleWatcher.cancel();
            falling->removeFromParent();
            bottle = addDrawer("lvl1_bottle", bottleOrigin, {{990, 707}, 120});
            // Both states show image 3, so the bottle looks the same whichever way it is toggled.
            // drink() is hooked up after open() and ignores the state, so closing counts as a
            // drink just as opening does.
            bottle->closedImageNumber = bottle->openedImageNumber = bottleLying;
            bottle->open();
            onToggle(bottle, [this](bool) { drink(); });
        });
    }

    void drink()
    {
        play(mox, "drunk", [this] { runOutOfFizz(); });
        takeTaps(mox, false);
        disarm(bottle); // Until the drink is over.
        moxIsDrunk = true;
    }

    void runOutOfFizz()
    {
        // catHasFinished() may have cleared the flag already. The cat is beaten then, and the
        // bottle stays disarmed.
        if (!moxIsDrunk)
            return;
        arm(bottle);
        moxIsDrunk = false;
    }

    void provokeCat()
    {
        whenEnds(cat, [this] { catHasFinished(); });
        if (moxIsDrunk) {
            // Remembers that the cat was tapped while Mox was bold: the drink may run out before
            // the cat's animation does, and catHasFinished() would then find moxIsDrunk false.
            catIsAlmostGone = true;
            takeTaps(cat, false);
            hintProgress = CarryLid;
            noHint = true;
        } else {
            play(mox, "terrified");
            takeTaps(mox, false);
        }
    }

    // Ends the opening, each provocation and "disappointed" alike. Beating the cat takes two
    // passes: the first plays "disappointed" and sets catIsGone, and the second, when that has
    // played, puts out the lid. If Mox stayed sober, neither branch applies and he only gets his
    // taps back.
    void catHasFinished()
    {
        if (loading)
            endOpening();
        takeTaps(mox, true);
        if (catIsGone) {
            lid = addDragObject("lvl1_trashcan_lid", {{145, 388}, 210}, {505, 366});
            onTap(lid, [this] { play(cat, "empty"); });
            onDrop(lid, [this](bool onBarrel) { onBarrel ? shelterFire() : putLidBack(); });
            noHint = false;
        } else if (moxIsDrunk || catIsAlmostGone) {
            play(cat, "disappointed", [this] { catHasFinished(); });
            takeTaps(cat, false);
            catIsAlmostGone = moxIsDrunk = false;
            catIsGone = true;
            hintProgress = CarryLid; // He may have been tapped before the bottle was.
        }
    }

    void putLidBack()
    {
        play(cat, "idle");
        sounds().playSound("bin close");
    }

    void shelterFire()
    {
        lid->removeSelf();
        play(barrel, "clicked", Held, [this] { sendBumOff(); });
    }

    void sendBumOff()
    {
        // callAtHatch() waits for this flag: the sign can be rung earlier, but a tap at the open
        // hatch then does nothing.
        bumIsGone = true;
        play(bum, "goaway", Held);
        takeTaps(bum, false);
        hintProgress = Ring;
    }

    // A tap starts the round, and the end of each animation takes it a step on.
    void advanceSign()
    {
        switch (signPhase) {
        case SignPhase::Dark:
            moveToTop(sign, view().backLayer);
            takeTaps(sign, false);
            whenEnds(sign, [this] { advanceSign(); });
            signPhase = SignPhase::Ringing;
            break;
        case SignPhase::Ringing:
            play(sign, "clickedp2", [this] { advanceSign(); });
            savior = addTapArea("savior", {755, 325}, 105);
            onTap(savior, [this] { callAtHatch(); });
            signPhase = SignPhase::HatchOpen;
            break;
        case SignPhase::HatchOpen:
            play(sign, "clickedp3", [this] { advanceSign(); });
            savior->removeSelf();
            signPhase = SignPhase::Closing;
            break;
        case SignPhase::Closing:
            moveToTop(sign, view().mainLayer);
            takeTaps(sign, true);
            signPhase = SignPhase::Dark;
            break;
        }
    }

    void callAtHatch()
    {
        if (!bumIsGone)
            return;
        play(sign, "idle"); // From here on the lit shop is drawn in Mox's clip.
        moveToTop(mox, view().foreLayer);
        sounds().fadeSoundsAway();
        finale(mox, "end");
        unlockAchievement(1);
    }

    Animated sign, barrel, bum, cat, mox;
    Drawer dumpster, bottle;
    DragObject lid;
    TapArea savior;
    Task bottleWatcher;

    bool loading = true;
    bool bottleIsCast = false;
    bool moxIsDrunk = false;
    bool catIsAlmostGone = false;
    bool catIsGone = false;
    bool bumIsGone = false;
    SignPhase signPhase = SignPhase::Dark;
};

const Registered<Level1> registered({
    .content = 1,
    .ownOpening = true,
    .ambience = {"rain", "people_walk"},
    .emblems = {{1}},
    .intendedFaults = {"the sound set has no \"bum6\""}, // The bum's leaving sound stands in for a sixth.
});

} // namespace

} // namespace mox
