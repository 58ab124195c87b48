#include "levels/Level.h"

namespace mox {

namespace {

// The study: a fat tom has taken Mox's bed. Knock down the plant that hides the sun, and lure him off with the mirror.
class Level7 : public Level {
    static constexpr int tooManyPots = 3;

    void setBackground() override { addImage("Lvl7_Fon", {401.5, 373}); }

    void setObjects() override
    {
        addAnimated("handle_7", Tappable);
        pc = addAnimated("pc_7", Tappable | ReportsTaps | Held);
        mirror = addDrawer("mirror_7", {957.5, 230}, {{998, 280}, 55});
        mirror->setClickable(false);
        pot1 = addAnimated("pot_1_7", Held);
        pot2 = addAnimated("pot_2_7", Held);
        pot3 = addAnimated("pot_3_7", Held);
        pot4 = addAnimated("pot_4_7", Held);
        mox = addAnimated("mox_7", Tappable | RandomIdles);
        cat = addAnimated("cat_7", Tappable);

        // Each can be pulled down by the pot or by the plant.
        pot1Swipable = addPotSwipe(pot1, {430, 260});
        pot2Swipable = addPotSwipe(pot2, {550, 260});
        pot3Swipable = addPotSwipe(pot3, {691, 260});
        pot4Swipable = addPotSwipe(pot4, {816, 258});
        pot1Swipable2 = addPotSwipe(pot1, {430, 155});
        pot2Swipable2 = addPotSwipe(pot2, {550, 155});
        pot3Swipable2 = addPotSwipe(pot3, {691, 155});
        pot4Swipable2 = addPotSwipe(pot4, {816, 153});

        onTap("pot_1_7", [this] { dropPot(pot1, pot1Swipable, pot1Swipable2); });
        onTap("pot_2_7", [this] { dropPot(pot2, pot2Swipable, pot2Swipable2); });
        onTap("pot_3_7", [this] { dropPot(pot3, pot3Swipable, pot3Swipable2); });
        onTap("pot_4_7", [this] { dropPot(pot4, pot4Swipable, pot4Swipable2); });
        onTap("pc_7", [] { game().unlockAchievement(7); });
        onTap("mirror_7", [this] { wakeCat(); });
        onEnd("cat_7", [this] { almostWon ? setWinTimer() : startChase(); });
    }

    void showMarkers() override
    {
        if (hintProgress == 0)
            swipeHint({675, 264}, {675, 540});
        else
            tapHint({989, 277.5});
    }

    SwipeManager* addPotSwipe(AnimatableObject* pot, Point centre)
    {
        SwipeManager* swipe = addSwipeArea(pot, Direction::Down, centre, 65);
        swipe->threshold = 130;
        return swipe;
    }

    void dropPot(AnimatableObject* pot, SwipeManager* lowerSwipe, SwipeManager* upperSwipe)
    {
        play(pot, "clicked");
        if (pot == pot3)
            lightMirror();
        if (++potsCount == tooManyPots) {
            sounds().playSound("fail");
            noHint = true;
            setFail(2500);
        }
        lowerSwipe->setClickable(false);
        upperSwipe->setClickable(false);
    }

    void lightMirror()
    {
        mirror->closedImageNumber = 3;
        mirror->openedImageNumber = 4;
        mirror->close();
        mirror->setClickable(true);
        mirror->clickTriggerCocked = true;
        hintProgress = 1;
    }

    void wakeCat()
    {
        noHint = true;
        secureWin();
        play(cat, "final1", Held | ReportsEnd);
    }

    void startChase()
    {
        almostWon = true;
        beginWin();
        mox->removeSelf(); // From here on he is drawn in the cat's clip.
        play(cat, "final2", Held | ReportsEnd);
    }

    AnimatableObject *pc {}, *mox {}, *cat {}, *pot1 {}, *pot2 {}, *pot3 {}, *pot4 {};
    DrawerLike* mirror {};
    SwipeManager *pot1Swipable {}, *pot2Swipable {}, *pot3Swipable {}, *pot4Swipable {};
    SwipeManager *pot1Swipable2 {}, *pot2Swipable2 {}, *pot3Swipable2 {}, *pot4Swipable2 {};

    int potsCount = 0;
    bool almostWon = false;
};

const Registered<Level7> registered(7);

} // namespace

} // namespace mox
