#include "levels/Level.h"

namespace mox {

namespace {

// The first-aid box in the hall: catnip, calming drops and a chew bone for the dog, who will not share his basket
// with a cat in a state. Calm first, then the fun, and the bone that hid behind the catnip makes a friend of the dog.
// A catnip rush on frayed nerves ends in a hairball.
class Level30 : public Level {
    static constexpr Circle catnipPlace {{680, 122}, 85};
    static constexpr Circle dropsPlace {{755, 273}, 80};
    static constexpr Circle bonePlace {{650, 270}, 85};

    void setBackground() override { addImage("Lvl30_Fon1", {-229.5, -247.5}); }

    void setObjects() override
    {
        addAnimated("Lvl30_mouse", Tappable);
        mox = addAnimated("Lvl30_Mox1", Tappable);
        mox->image->setScale(1.181);
        dog = addAnimated("Lvl30_dog", Tappable);
        dog->image->setScale(1.3287);
        kit = addAnimated("Lvl30_medikit", Tappable | Held);
        addAnimated("Lvl30_boxers", Tappable | Held);

        onTap(kit, [this] { openKit(); });
    }

    void showMarkers() override
    {
        static constexpr std::array<Point, 4> nextStep {{{683, 202}, {748, 283}, {673, 125}, {647, 274}}};
        tapHint(nextStep.at(static_cast<std::size_t>(hintProgress)));
    }

    void openKit()
    {
        play(kit, "opened");
        takeTaps(kit, false);
        offerCatnip();
        drops = addTapArea("valerian", dropsPlace.centre, dropsPlace.radius);
        onTap(drops, [this] { takeDrops(); });
        hintProgress = 1;
    }

    void offerCatnip()
    {
        catnip = addTapArea("weed", catnipPlace.centre, catnipPlace.radius);
        onTap(catnip, [this] { calm ? takeCatnip() : rushCatnip(); });
    }

    void takeDrops()
    {
        calm = true;
        takeTaps(mox, false); // He has other things on his mind from here on.
        catnip->removeSelf();
        drops->removeSelf();
        play(kit, "valerian", [this] { lapDrops(); });
    }

    void lapDrops()
    {
        hintProgress = 2;
        play(mox, "valerian", Held, [this] {
            if (!almostLost)
                offerCatnip();
        });
    }

    void takeCatnip()
    {
        catnip->removeSelf();
        play(kit, "weedafter", [this] { giggle(); });
    }

    void giggle()
    {
        play(mox, "weedafter"); // Still held since the drops.
        const TapArea bone = addTapArea("bone", bonePlace.centre, bonePlace.radius);
        onTap(bone, [this, bone] { throwBone(bone); });
        hintProgress = 3;
    }

    void throwBone(const TapArea& bone)
    {
        bone->removeSelf();
        secureWin();
        play(kit, "bone", [this] {
            hintsHeld = noHint = true;
            play(dog, "feed", [this] { makeFriends(); });
        });
    }

    // The room gives way to the two of them in the basket.
    void makeFriends()
    {
        clearRoom();
        const Animated basket = addAnimated("Lvl30_Win");
        finale(basket, "win");
        unlockAchievement(21);
        sounds().fadeSoundsAway();
        sounds().playSound("music2");
    }

    // Catnip on frayed nerves.
    void rushCatnip()
    {
        almostLost = true;
        beginFailure();
        play(kit, "weedfirst", [this] { play(mox, "weedfirst", Held, [this] { setFail(); }); });
    }

    Animated mox, dog, kit;
    TapArea catnip, drops;

    bool calm = false; // He has had the drops, so the catnip only makes him laugh.
    bool almostLost = false; // The catnip came first, and nothing is offered any more.
};

const Registered<Level30> registered({.content = 30, .emblems = {{21}}});

} // namespace

} // namespace mox
