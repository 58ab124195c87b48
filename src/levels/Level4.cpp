/*
 * Runs a puzzle as a chain of callbacks, in which the handler of one step registers or unlocks the
 * input for the next: scoop, tray, key, closet. The flags hasKey, hasProperPaper and hasSeat
 * decide what a tap on the closet or on Mox does, while hintProgress picks the marker to show.
 * Seat and paper may be taken in either order. Too many sprays or pokes lose the level; a tap on
 * Mox with both things in hand wins it.
 */
#include "levels/Level.h"
#include "shell/Game.h"

namespace mox {

namespace {

// The toilet: Mox has to go, but not without a soft seat and paper. They are locked up, and the key is in his tray.
class Level4 : public Level {
    static constexpr int dripInterval = 3000;
    static constexpr int unlockingTime = 880;
    static constexpr int failDelay = 1400;
    static constexpr int oneSprayTooMany = 3;
    static constexpr int onePokeTooMany = 5;

    enum Stage { TakeScoop, ClearTray, TakeKey, UnlockCloset, EmptyCloset, SendMox };
    // These values are picture numbers that openAt gives to a drawer, so their order matters:
    // KeyTaken is 3, and the closet runs from Full at 2 to Empty at 5.
    enum TrayPicture { KeyInSight = 2, KeyTaken };
    enum ClosetPicture { Full = 2, WithoutSeat, WithoutPaper, Empty };
    enum PosterPicture { Lemons = 1, Peeling, Horse };

    void setBackground() override
    {
        addRasterised("Lvl4_back", {-56, -205.6});
        const Animated drop = addAnimated("water_drop");
        every(dripInterval, [this, drop] { play(drop, "drop"); });
    }

    void setObjects() override
    {
        freshener = addAnimated("freshener_4", Tappable);
        toilet = addAnimated("toilet_4", Tappable);
        mox = addAnimated("mox_4", Tappable | RandomIdles);
        poster = addDrawer("poster_4", {1021, 71}, {{1103, 243}, 130});
        paperHolder = addDrawer("paper_4", {229, 373});
        tray = addDrawer("tray_4", {758, 602});
        scoop = addDrawer("scoop_4", {1045, 524}, {{1101, 645}, 87});
        closet = addDrawer("closet_4", {361, -7}, {{599, 79}, 216});

        onToggle(scoop, [this](bool) { takeScoop(); });
        onToggle(closet, [this](bool) { hasKey ? unlockCloset() : rattleCloset(); });
        onTap(mox, [this] { hasEverything() ? useToilet() : pokeMox(); });
        // The first opening swaps the poster's pictures; closing it after that shows the horse and
        // ends the poster's part.
        onToggle(poster, [this](bool nowOpen) { nowOpen ? peelPoster() : revealHorse(); });
        onTap(freshener, [this] { spray(); });
    }

    void showMarkers() override
    {
        switch (hintProgress) {
        case TakeScoop: tapHint({1085, 637}); break;
        case ClearTray: swipeHint({880, 628}, {1090, 628}); break;
        case TakeKey: tapHint({898, 637}); break;
        case UnlockCloset: tapHint({596, 136}); break;
        // The paper is hinted at first, even if the seat is already gone; once the paper is taken
        // the marker moves to the seat.
        case EmptyCloset: tapHint(hasProperPaper ? Point {456, 202} : Point {760, 94}); break;
        case SendMox: tapHint({535, 650}); break;
        }
    }

    static void openAt(const Drawer& drawer, int picture)
    {
        // The number is set before open(), which takeFromCloset also calls on a closet that is
        // open already.
        drawer->openedImageNumber = picture;
        drawer->open();
    }

    bool hasEverything() const { return hasProperPaper && hasSeat; }

    void takeScoop()
    {
        scoop->removeSelf();
        addImage("lvl4_scoop_taken", {0, 0}, view().mainLayer)->playOnce();
        sounds().playSound("take");
        // Both directions share one circle, so a stroke either way clears the tray.
        for (const Direction way : {Direction::Right, Direction::Left}) {
            traySwipes.push_back(addSwipeArea(tray, way, {901, 635}, 103));
            onSwipe(traySwipes.back(), [this] { clearTray(); });
        }
        hintProgress = ClearTray;
    }

    void clearTray()
    {
        sounds().playSound("scoop");
        trayCleared = true;
        openAt(tray, KeyInSight);
        // Both areas go, not just the one that was swiped, or the opposite stroke could clear the
        // tray again.
        for (const SwipeArea& swipe : traySwipes)
            swipe->removeSelf();
        // Not at once, or the release that ends this swipe would pick the key up unseen.
        nextRelease = listen(game(), Pointer::Release, [this](PointerEvent&) {
            // Cancelling itself makes the listener work once; otherwise each later release would
            // register takeKey again.
            nextRelease.cancel();
            tray->setClickableArea({893, 648}, 90);
            onToggle(tray, [this](bool) { takeKey(); });
        });
        hintProgress = TakeKey;
    }

    void takeKey()
    {
        // From here on the closet's toggle handler unlocks instead of rattling.
        hasKey = true;
        takeTaps(tray, false);
        openAt(tray, KeyTaken);
        sounds().playSound("key");
        hintProgress = UnlockCloset;
    }

    void rattleCloset()
    {
        sounds().playSound("locked");
        closet->close();
    }

    void unlockCloset()
    {
        // Taps end here, so the unlocking can't be started a second time during the wait.
        takeTaps(closet, false);
        closet->close();
        sounds().playSound("unlock");
        hintProgress = EmptyCloset;
        // The tap areas are made only when the closet opens, so nothing can be taken from it while
        // it is still being unlocked.
        after(unlockingTime, [this] {
            openAt(closet, Full);
            spareRoll = addTapArea("second_paper", {769, 88}, 85);
            seat = addTapArea("seat_4", {456, 206}, 95);
            onTap(spareRoll, [this] { takePaper(); });
            onTap(seat, [this] { takeSeat(); });
        });
    }

    void takePaper()
    {
        // Set before takeFromCloset, which reads it through hasEverything().
        hasProperPaper = true;
        paperHolder->open();
        takeFromCloset(spareRoll, WithoutPaper);
    }

    void takeSeat()
    {
        hasSeat = true;
        play(toilet, "puffed", Held);
        takeTaps(toilet, false);
        takeFromCloset(seat, WithoutSeat);
    }

    // The caller's flag is already set, so the second thing taken finds hasEverything() true.
    // Paper first shows picture 4, WithoutPaper; the seat after it shows 5, Empty, with the other
    // sound, and moves the hint on to Mox.
    void takeFromCloset(const TapArea& thing, ClosetPicture withoutIt)
    {
        thing->removeSelf();
        openAt(closet, hasEverything() ? Empty : withoutIt);
        sounds().playSound(hasEverything() ? "take2" : "take");
        if (hasEverything())
            hintProgress = SendMox;
    }

    void peelPoster()
    {
        sounds().playSound("poster");
        // Set while the poster is open, ready for the next closing.
        poster->closedImageNumber = Horse;
        poster->openedImageNumber = Lemons;
    }

    void revealHorse()
    {
        takeTaps(poster, false);
        sounds().playSound("horse");
        unlockAchievement(4);
    }

    void spray()
    {
        sounds().playSound("freshener");
        play(mox, "clicked");
        // Counted before comparing, so the third spray fails. Equality, not "at least", keeps a
        // fourth from starting the failure again.
        if (++sprays == oneSprayTooMany) {
            beginFailure();
            addImage("lvl4_fumes", {0, 0}, view().mainLayer)->playOnce();
            // The failure has begun by now, but its timer waits until the freshener's clip ends.
            whenEnds(freshener, [this] { lose(); });
        }
    }

    void pokeMox()
    {
        // Reached only while seat or paper is missing; the first four pokes just count.
        if (++pokes == onePokeTooMany) {
            addImage("lvl4_accident", {0, 0})->playOnce(); // On the floor, under him.
            lose();
        }
    }

    void lose()
    {
        noHint = true;
        setFail(failDelay);
    }

    void useToilet()
    {
        mox->removeSelf(); // From here on he is drawn in the toilet's clip.
        sounds().stopLast(); // His complaint at being tapped.
        beginWin();
        moveToTop(toilet, view().mainLayer);
        play(toilet, "win", [this] { flush(); });
    }

    void flush()
    {
        sounds().fadeSoundsAway();
        finale(toilet, "win2");
    }

    Animated freshener, toilet, mox;
    Drawer poster, paperHolder, tray, scoop, closet;
    TapArea spareRoll, seat;
    std::vector<SwipeArea> traySwipes;
    // A member, so that the listener can cancel itself from inside its own callback.
    Task nextRelease;

    int sprays = 0;
    int pokes = 0;
    bool trayCleared = false;
    bool hasKey = false;
    bool hasProperPaper = false;
    bool hasSeat = false;
};

const Registered<Level4> registered({
    .content = 4,
    .loops = {{BackgroundLoop::any, "back"}},
    .drawerClips = {{"poster_4", "lvl4_poster"}, {"paper_4", "lvl4_Bumaga1"}, {"tray_4", "lvl4_tray"},
        {"scoop_4", "lvl4_scoop"}, {"closet_4", "lvl4_closet"}},
    .emblems = {{4}},
});

} // namespace

} // namespace mox
