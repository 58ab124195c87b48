#include "levels/Level.h"

namespace mox {

namespace {

// The beach: a hawker struts about with the last grilled fish held high, out of Mox's reach. Jump at it and he only
// lifts it higher; but he is ticklish, and a cat sliding down his trouser leg sends both his hands flying.
class Level42 : public Level {
    static constexpr int winPause = Data::winDelay - 500;
    static constexpr int failPause = 1200;

    // Mox's idle loop: the calm part, and the looks after it that he gives whatever happens beside him.
    static constexpr Span calm {1, 90};
    static constexpr Span startledByCrab {91, 140};
    static constexpr Span wincesAtCastle {141, 172};
    static constexpr Span sulksAtDealer {173, 210};

    void setBackground() override { addImage("Lvl42_Fon", {-81, 420}); }

    void setObjects() override
    {
        dealer = addAnimated("Lvl42_dealer", Tappable);
        mox = addAnimated("Lvl42_Mox1");
        mox->image->setScale(0.86254);
        sand = addAnimated("Lvl42_sand", Tappable | Held);
        castle = addAnimated("Lvl42_castle", Tappable | Held);
        moxable = addTapArea("moxclick", {402, 456}, 110);
        swepable = addSwipeArea(mox, Direction::Right, {402, 456}, 110);
        trousable = addSwipeArea(mox, Direction::Down, {1075, 264}, 85);
        trousable->setName("pants");
        look(calm);

        onTap(moxable, [this] { play(mox, "clicked"); });
        onSwipe(swepable, [this] { leapAtFish(); });
        onSwipe(trousable, [this] { tugTrousers(); });
        // The others only animate; Mox turns to look at whatever stirs.
        onTap(dealer, [this] { look(sulksAtDealer); });
        onTap(sand, [this] { look(startledByCrab); });
        onTap(castle, [this] { look(wincesAtCastle); });
    }

    // Heard over the music, which would stop it if it began any sooner.
    void afterSoundStart() override { sounds().playSound("noise"); }

    void showMarkers() override { swipeHint({1073, 264}, {1073, 448}); }

    // Plays one of Mox's looks through, then his calm loop again. It only shows while he sits idle.
    void look(Span span) const { idleLoop(mox).playThenLoop(span, calm); }

    // Straight at the fish: the hawker lifts it out of reach, and Mox lands nose first in the sand.
    void leapAtFish()
    {
        moxable->removeSelf();
        beginFailure();
        stopClicks();
        play(mox, "fail", Held, [this] { setFail(failPause); });
        // He has a good laugh at it, in his own place, and the cat flies past in front of him.
        standIn(dealer, "Lvl42_dealer_laughs");
        moveToTop(mox, view().mainLayer);
    }

    // Claws in his trousers and a slide down his leg: he squeals, his arms fly up, and the fish drops into Mox's paws.
    // The hawker is in Mox's clip from here on.
    void tugTrousers()
    {
        moxable->removeSelf();
        swepable->removeSelf();
        stopClicks();
        finale(mox, "win", {dealer}, winPause);
    }

    Animated dealer, mox, sand, castle;
    TapArea moxable;
    SwipeArea swepable, trousable;
};

const Registered<Level42> registered({.content = 42});

} // namespace

} // namespace mox
