#include "levels/Level.h"

#include <array>

namespace mox {

namespace {

// The night drive: the dog has the wheel, Mox rides beside him, and bats keep swooping through the open car. With the
// racket from the pocket of the driver's seat Mox shoos them off, and then the glove box can be opened in peace: there
// is milk in it.
class Level26 : public Level {
    enum Hint { TakeRacket, SwatBats, OpenGloveBox };

    static constexpr int veilTime = 4500;
    static constexpr double batScale = 1.3;
    static constexpr double batTapRadius = 150;
    // The hand of a marker that rides a bat points here, from the bat's own corner.
    static constexpr Point markerOnBat {173, 263};

    // Mox on his seat is a picture with a playhead of its own, so that he answers each swat with a swing of his own.
    static constexpr Span riding {1, 120};
    static constexpr Span takingTheRacket {121, 150};
    static constexpr Span swingingLeft {151, 180};
    static constexpr Span swingingRight {181, 210};
    static constexpr Span onGuard {211, 300};
    static constexpr Span puttingTheRacketDown {301, 330};
    static constexpr Span ridingAtEase {331, 450};
    static constexpr Span lookingInTheBox {451, 470}; // The lid drops open over the glove box, and he perks up.
    static constexpr double moxX = 880; // He swings to whichever side of him the bat is on.

    // The driver keeps his eyes on the road, ducking with Mox at the bat that swoops low in the ride, but jumps in his
    // seat at whatever whips past him, and looks after it.
    static constexpr Span driving {1, 120};
    static constexpr Span takeToTheLeft {121, 160};
    static constexpr Span takeToTheRight {161, 200};
    // The cow on the dashboard nods to the road, and boings on her spring at each swat.
    static constexpr Span nodding {1, 30};
    static constexpr Span boing {31, 60};

    struct Bat {
        const char* image;
        const char* tapArea;
        const char* swat;
        Point start;
        Point speed;
        double limit;
        Point tapOffset; // From the bat's corner to the middle of its body.
        double swatShift; // Where the swat stands, along x from the bat's corner.
    };

    static constexpr std::array<Bat, 3> bats {{
        {"lvl26_mouse1", "bat1", "lvl26_kill_mouse1", {-195.5, -340.5}, {556.5, 283.5}, 1593, {204, 316}, 0},
        {"lvl26_mouse2", "bat2", "lvl26_kill_mouse2", {-614, 355}, {588, -147}, 1733, {232, 308}, 0},
        {"lvl26_mouse3", "bat3", "lvl26_kill_mouse3", {1914, 438}, {-567, -283.5}, -320, {221, 347}, -127},
    }};

    void setBackground() override { addRasterised("lvl26_fon_sky", {-18.5, -22}); }

    void setObjects() override
    {
        const NodePtr& layer = view().mainLayer;
        addMovingImage("level26_clouds", {36, 12}, {-2, 0}, -1417, layer);
        addMovingImage("lvl26_earth", {0, 172.5}, {-17, 0}, -3235, layer);
        addImage("Lvl26_Fon", {-75.5, -35.5}, layer);
        addImage("Lvl26_cactus", {419, 102.5}, layer);
        frontSide = addAnimated("Lvl26_Fon_Kapot", Held);
        dog = addAnimated("Lvl26_dog", Tappable); // He honks whenever he is tapped, and that is all.
        idleLoop(dog).playThenLoop(driving, driving);
        addImage("lvl26_pack", {1182, 362}, layer);
        mox = addAnimated("Lvl26_Mox1");
        rider().playThenLoop(riding, riding);
        seat = addAnimated("Lvl26_Fon_seat");
        const TapArea seatClickable = addTapArea("seatClickable", {374, 538}, 200);
        doll = addImage("Lvl26_doll", {1264.5, 288}, layer);
        doll->playThenLoop(nodding, nodding);
        for (std::size_t i = 0; i < bats.size(); ++i) {
            const Bat& bat = bats.at(i);
            flying.at(i) = addMovingImage(bat.image, bat.start, bat.speed, bat.limit, layer);
            flying.at(i)->image->setScale(batScale);
        }

        onTap(seatClickable, [this, seatClickable] {
            seatClickable->removeSelf();
            takeRacket();
        });
    }

    // The sounds wait for the veil to lift; the bats fly, and the seat takes taps, under it already.
    void begin() override
    {
        addVeil();
        after(veilTime, [this] { realStart(); });
        sounds().loopedSound = 1;
    }

    void showMarkers() override
    {
        switch (hintProgress) {
        case TakeRacket: tapHint({395, 506}); break;
        case SwatBats: pointAtFirstBat(); break;
        case OpenGloveBox: tapHint({1137, 469}); break;
        }
    }

    // The marker rides the bat, and stands at its place on the bat from its first frame, even while the bat is still
    // coming on from beyond the edge.
    void pointAtFirstBat()
    {
        const auto bat = std::ranges::find_if(flying, [](const MovingImage& image) { return !image->removed(); });
        if (bat == flying.end())
            return;
        const MovingImage& image = *bat;
        image->addTapSign(HelpSign::create(HelpSign::Type::Tap, image->image->position() + markerOnBat));
    }

    void takeRacket()
    {
        play(seat, "empty", Held);
        rider().playThenLoop(takingTheRacket, onGuard);
        idleLoop(dog).playThenLoop(takeToTheRight, driving); // Mox hops home past him.
        for (std::size_t i = 0; i < bats.size(); ++i) {
            const TapArea area
                = flying.at(i)->associateClickable(bats.at(i).tapOffset, batTapRadius, bats.at(i).tapArea);
            onTap(area, [this, i] { swat(i); });
        }
        hintProgress = SwatBats;
    }

    void swat(std::size_t which)
    {
        const Bat& bat = bats.at(which);
        const MovingImage& image = flying.at(which);
        const Animated hit = addAnimated(bat.swat);
        hit->image->setScale(batScale);
        hit->image->moveTo(image->image->position() + Point {bat.swatShift, 0});
        const double batX = image->image->position().x + bat.tapOffset.x;
        const bool onTheLeft = batX < moxX;
        rider().playThenLoop(onTheLeft ? swingingLeft : swingingRight, onGuard);
        idleLoop(dog).playThenLoop(onTheLeft ? takeToTheLeft : takeToTheRight, driving);
        doll->playThenLoop(boing, nodding);
        play(hit, "kill", [this, hit] {
            hit->removeSelf();
            batGone();
        });
        image->removeSelf();
    }

    void batGone()
    {
        if (++killCount < int(bats.size()))
            return;
        hintProgress = OpenGloveBox;
        rider().playThenLoop(puttingTheRacketDown, ridingAtEase);
        sounds().stopLooping();
        const TapArea box = addTapArea("box", {1112, 472}, 100);
        onTap(box, [this, box] { boxOpened ? takeBottle(box) : openGloveBox(); });
    }

    void openGloveBox()
    {
        play(frontSide, "opened");
        rider().playThenLoop(lookingInTheBox, ridingAtEase);
        boxOpened = true;
    }

    // From here on the win clip draws the whole car.
    void takeBottle(const TapArea& box)
    {
        play(frontSide, "empty");
        box->removeSelf();
        beginWin();
        unlockAchievement(22);
        clearRoom();
        play(addAnimated("Lvl26_Win", Held), "win", [this] { setWinTimer(); });
    }

    platform::Clip& rider() const { return mox->image->inner("Lvl26_rider"); }

    Animated frontSide, dog, seat, mox;
    std::array<MovingImage, 3> flying;
    platform::Clip* doll = nullptr;

    int killCount = 0; // Swats that have ended.
    bool boxOpened = false;
};

const Registered<Level26> registered({
    .content = 26,
    .ownOpening = true,
    .loops = {{1, "back"}},
    .emblems = {{22}},
});

} // namespace

} // namespace mox
