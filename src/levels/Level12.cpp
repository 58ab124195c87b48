/*
 * Runs a repeated exchange: a tap on the freezer brings the man, and a bottle can be handed over
 * only until his "show_up" ends. manStops() follows both his coming and his going, and handsOut
 * tells it which of the two is over. From the third bottle on, manIsDrunk turns the same freezer
 * tap into a helping, and the third helping wins.
 */
#include "levels/Level.h"

namespace mox {

namespace {

// The pantry: touch the freezer and the owner comes running. Hand him three bottles of pop, and he sleeps through it.
class Level12 : public Level {
    static constexpr int bottles = 3;
    static constexpr int helpings = 3;
    static constexpr int chewingTime = 800;

    void setBackground() override { addImage("Lvl12_Fon", {-334, -175}); }

    void setObjects() override
    {
        freezer = addAnimated("freezer_12", Tappable | Restarts);
        mox = addAnimated("mox_12", Tappable);
        mox->image->scaleX = -1;
        beer = addAnimated("beer_12", Restarts);
        man = addAnimated("man_12");

        onTap(freezer, [this] { manIsDrunk ? takeHelping() : callMan(); });
        onTap(beer, [this] { handOverBottle(); });
    }

    void showMarkers() override
    {
        tapHint({579, 239});
        if (hintProgress == 0)
            tapHint({579, 442}, 0.15); // While his hands are still out.
    }

    void callMan()
    {
        play(freezer, "idle");
        takeTaps(freezer, false);
        play(man, "show_up", [this] { manStops(); });
        handsOut = true;
        takeTaps(beer, true);
    }

    // With handsOut still set he has waited in vain and leaves by "go". That clears the flag, so
    // his next stop frees the freezer. A bottle given in time clears it sooner, and "go_with_beer"
    // leads to the same end.
    void manStops() { handsOut ? sendManAway("go") : takeTaps(freezer, true); }

    void sendManAway(std::string_view animation)
    {
        play(man, animation, [this] { manStops(); });
        handsOut = false;
        takeTaps(beer, false);
    }

    void handOverBottle()
    {
        sounds().stopLast(); // He breaks off his scolding.
        // The count outlasts visits that bring no bottle, so the three need not come in a row.
        if (++beerCount == bottles) {
            manIsDrunk = true;
            hintProgress = 1;
            unlockAchievement(10);
        }
        sendManAway("go_with_beer");
        play(beer, "clicked" + std::to_string(beerCount));
        sounds().playSound("op" + std::to_string(beerCount));
    }

    void takeHelping()
    {
        ++foodCount;
        // Helpings 1, 2 and 3 play "clicked", "clicked2" and "clicked3": the first carries no
        // number, unlike the first bottle's "clicked1".
        play(freezer, foodCount == 1 ? "clicked" : "clicked" + std::to_string(foodCount));
        if (foodCount == helpings) {
            finale(mox, "win", {}, Data::winDelay - 500);
        } else {
            play(mox, foodCount == 1 ? "falffull" : "full");
            takeTaps(mox, false);
            takeTaps(freezer, false);
            after(chewingTime, [this] { takeTaps(freezer, true); });
        }
        sounds().playSound("eat " + std::to_string(foodCount));
    }

    Animated freezer, mox, beer, man;

    int beerCount = 0;
    int foodCount = 0;
    bool manIsDrunk = false;
    bool handsOut = false;
};

const Registered<Level12> registered({.content = 12, .emblems = {{10}}});

} // namespace

} // namespace mox
