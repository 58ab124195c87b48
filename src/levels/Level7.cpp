/*
 * Turns downward swipes on four pots into either a lit mirror or a failure. Each pot has two swipe
 * areas that lead to the same drop, and a shared count ends the level at the third pot. Only pot3
 * makes the mirror take taps, and toggling the mirror starts the cat's two-part ending.
 */
#include "levels/Level.h"

#include <array>

namespace mox {

namespace {

// The study: a fat tom has taken Mox's bed. Knock down the plant that hides the sun, and lure him off with the mirror.
class Level7 : public Level {
    static constexpr int tooManyPots = 3;

    void setBackground() override { addImage("Lvl7_Fon", {401.5, 373}); }

    void setObjects() override
    {
        addAnimated("handle_7", Tappable);
        const Animated pc = addAnimated("pc_7", Tappable | Held);
        mirror = addDrawer("mirror_7", {957.5, 230}, {{998, 280}, 55});
        takeTaps(mirror, false);
        pot1 = addAnimated("pot_1_7", Held);
        pot2 = addAnimated("pot_2_7", Held);
        pot3 = addAnimated("pot_3_7", Held);
        pot4 = addAnimated("pot_4_7", Held);
        mox = addAnimated("mox_7", Tappable | RandomIdles);
        cat = addAnimated("cat_7", Tappable);

        // Each can be pulled down by the pot or by the plant.
        addPotSwipes(pot1, {430, 260}, {430, 155});
        addPotSwipes(pot2, {550, 260}, {550, 155});
        addPotSwipes(pot3, {691, 260}, {691, 155});
        addPotSwipes(pot4, {816, 258}, {816, 153});

        onTap(pc, [this] { unlockAchievement(7); });
        onToggle(mirror, [this](bool) { wakeCat(); });
    }

    void showMarkers() override
    {
        if (hintProgress == 0)
            swipeHint({675, 264}, {675, 540});
        else
            tapHint({989, 277.5});
    }

    using PotSwipes = std::array<SwipeArea, 2>;

    void addPotSwipes(const Animated& pot, Point lower, Point upper)
    {
        // The centres lie 105 apart (260 - 155) with radii of 65, so the two areas overlap by 25.
        const PotSwipes swipes {
            addSwipeArea(pot, Direction::Down, lower, 65), addSwipeArea(pot, Direction::Down, upper, 65)};
        for (const SwipeArea& swipe : swipes) {
            swipe->threshold = 130;
            // The pair is captured by value because the local array is gone by the time a swipe
            // comes.
            onSwipe(swipe, [this, pot, swipes] { dropPot(pot, swipes); });
        }
    }

    void dropPot(const Animated& pot, const PotSwipes& swipes)
    {
        play(pot, "clicked");
        if (pot == pot3)
            lightMirror();
        // Pot3 counts too, so only one other pot can fall besides it. Testing for equality keeps a
        // fourth pot from setting the failure again.
        if (++potsCount == tooManyPots) {
            sounds().playSound("fail");
            noHint = true;
            setFail(2500);
        }
        // Both areas go off, whichever was swiped, so that one pot is not counted twice.
        for (const SwipeArea& swipe : swipes)
            takeTaps(swipe, false);
    }

    void lightMirror()
    {
        mirror->closedImageNumber = 3;
        mirror->openedImageNumber = 4;
        mirror->close();
        takeTaps(mirror, true);
        hintProgress = 1;
    }

    void wakeCat()
    {
        noHint = true;
        secureWin();
        // The second part starts from the first one's end, so the two play in order.
        play(cat, "final1", Held, [this] { finale(cat, "final2", {mox}); });
    }

    Animated mox, cat, pot1, pot2, pot3, pot4;
    Drawer mirror;

    int potsCount = 0;
};

const Registered<Level7> registered({.content = 7, .drawerClips = {{"mirror_7", "Lvl7_mirror"}}, .emblems = {{7}}});

} // namespace

} // namespace mox
