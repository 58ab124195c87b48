#include "levels/Level.h"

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
    enum TrayPicture { KeyInSight = 2, KeyTaken };
    enum ClosetPicture { Full = 2, WithoutSeat, WithoutPaper, Empty };
    enum PosterPicture { Lemons = 1, Peeling, Horse };

    void setBackground() override
    {
        addRasterised("Lvl4_back", {-56, -205.6});
        drop = addAnimated("water_drop");
        every(dripInterval, [this] { play(drop, "drop"); });
    }

    void setObjects() override
    {
        freshener = addAnimated("freshener_4", Tappable | ReportsTaps);
        toilet = addAnimated("toilet_4", Tappable);
        mox = addAnimated("mox_4", Tappable | ReportsTaps | RandomIdles);
        poster = addDrawer("poster_4", {1021, 71}, {{1103, 243}, 130}, ReportsTaps);
        paperHolder = addDrawer("paper_4", {229, 373});
        tray = addDrawer("tray_4", {758, 602});
        scoop = addDrawer("scoop_4", {1045, 524}, {{1101, 645}, 87}, ReportsTaps);
        closet = addDrawer("closet_4", {361, -7}, {{599, 79}, 216}, ReportsTaps);

        onTap("scoop_4", [this] { takeScoop(); });
        onTap("tray_4", [this] { trayCleared ? takeKey() : clearTray(); });
        onTap("closet_4", [this] { hasKey ? unlockCloset() : rattleCloset(); });
        onTap("second_paper", [this] { takePaper(); });
        onTap("seat_4", [this] { takeSeat(); });
        onTap("mox_4", [this] { hasEverything() ? useToilet() : pokeMox(); });
        onToggle("poster_4", [this](bool nowOpen) { nowOpen ? peelPoster() : revealHorse(); });
        onTap("freshener_4", [this] { spray(); });
        onEnd("freshener_4", [this] { lose(); });
        onEnd("toilet_4", [this] { almostWon ? setWinTimer() : playFinale(); });
    }

    void showMarkers() override
    {
        switch (hintProgress) {
        case TakeScoop: tapHint({1085, 637}); break;
        case ClearTray: swipeHint({880, 628}, {1090, 628}); break;
        case TakeKey: tapHint({898, 637}); break;
        case UnlockCloset: tapHint({596, 136}); break;
        case EmptyCloset: tapHint(hasProperPaper ? Point {456, 202} : Point {760, 94}); break;
        case SendMox: tapHint({535, 650}); break;
        }
    }

    static void openAt(DrawerLike* drawer, int picture)
    {
        drawer->openedImageNumber = picture;
        drawer->open();
    }

    bool hasEverything() const { return hasProperPaper && hasSeat; }

    void takeScoop()
    {
        scoop->removeSelf();
        sounds().playSound("take");
        for (const Direction way : {Direction::Right, Direction::Left})
            traySwipes.push_back(addSwipeArea(tray, way, {901, 635}, 103));
        hintProgress = ClearTray;
    }

    void clearTray()
    {
        sounds().playSound("scoop");
        trayCleared = true;
        openAt(tray, KeyInSight);
        for (SwipeManager* swipe : traySwipes)
            swipe->removeSelf();
        // Not at once, or the release that ends this swipe would pick the key up unseen.
        nextRelease = listen(game(), Pointer::Release, [this](PointerEvent&) {
            nextRelease.cancel();
            tray->setClickableArea({893, 648}, 90);
            tray->clickTriggerCocked = true;
        });
        hintProgress = TakeKey;
    }

    void takeKey()
    {
        hasKey = true;
        tray->setClickable(false);
        openAt(tray, KeyTaken);
        sounds().playSound("key");
        hintProgress = UnlockCloset;
    }

    void rattleCloset()
    {
        sounds().playSound("locked");
        closet->close();
        closet->clickTriggerCocked = true;
    }

    void unlockCloset()
    {
        closet->setClickable(false);
        closet->close();
        sounds().playSound("unlock");
        hintProgress = EmptyCloset;
        after(unlockingTime, [this] {
            openAt(closet, Full);
            spareRoll = addTapArea("second_paper", {769, 88}, 85);
            seat = addTapArea("seat_4", {456, 206}, 95);
        });
    }

    void takePaper()
    {
        hasProperPaper = true;
        paperHolder->open();
        takeFromCloset(spareRoll, WithoutPaper);
    }

    void takeSeat()
    {
        hasSeat = true;
        play(toilet, "puffed", Held);
        toilet->setClickable(false);
        takeFromCloset(seat, WithoutSeat);
    }

    void takeFromCloset(Clickable* thing, ClosetPicture withoutIt)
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
        poster->clickTriggerCocked = true;
        poster->closedImageNumber = Horse;
        poster->openedImageNumber = Lemons;
    }

    void revealHorse()
    {
        poster->setClickable(false);
        sounds().playSound("horse");
        game().unlockAchievement(4);
    }

    void spray()
    {
        sounds().playSound("freshener");
        play(mox, "clicked");
        if (++sprays == oneSprayTooMany) {
            beginFailure();
            freshener->animationTriggerCocked = true;
        }
    }

    void pokeMox()
    {
        if (++pokes == onePokeTooMany)
            lose();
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
        play(toilet, "win", ReportsEnd);
    }

    void playFinale()
    {
        almostWon = true;
        sounds().fadeSoundsAway();
        play(toilet, "win2", Held | ReportsEnd);
    }

    AnimatableObject *drop {}, *freshener {}, *toilet {}, *mox {};
    DrawerLike *poster {}, *paperHolder {}, *tray {}, *scoop {}, *closet {};
    Clickable *spareRoll {}, *seat {};
    std::vector<SwipeManager*> traySwipes;
    Task nextRelease;

    int sprays = 0;
    int pokes = 0;
    bool trayCleared = false;
    bool hasKey = false;
    bool hasProperPaper = false;
    bool hasSeat = false;
    bool almostWon = false;
};

const Registered<Level4> registered(4);

} // namespace

} // namespace mox
