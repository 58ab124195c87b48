#include "levels/Level.h"

#include <array>

namespace mox {

namespace {

// The playroom: the box that Mox wants is up on the shelf, and so is a beetle that wants his treats. Rustle the bag
// down to the floor, and the beetle winches it up and shoves the box off to make room.
class Level13 : public Level {
    static constexpr std::array bagSteps {"clicked", "clicked2", "clicked3", "taken"};
    static constexpr int lastStep = int(bagSteps.size());

    // Between the taps on him, Mox's idle picture is the cat on the rug, drawn with a playhead of its own, so that he
    // answers what happens round him while his object stays on "idle". Each answer runs on into a watch that loops.
    static constexpr Span watchingTheShelf {1, 90};
    static constexpr Span watchingTheFloor {483, 572};
    static constexpr Span flinching {91, 150};
    static constexpr std::array<Span, lastStep> answersToTheBag {{{151, 190}, {191, 240}, {241, 310}, {311, 402}}};
    static constexpr Span jumpingAtTheCrash {403, 482};
    static constexpr Span turningToTheBell {573, 612};
    static constexpr Span jumpingAtThePompom {613, 662};
    static constexpr Span followingTheBall {663, 722};

    // The tower's fall has a playhead of its own too: the bag takes the next tap as soon as the fall begins, and the
    // fall plays on while the bag waits, into a still picture of the mess.
    static constexpr Span toppling {1, 44};
    static constexpr Span lyingInTheMess {45, 45};

    void setBackground() override { addImage("Lvl13_Fon", {-420, 567.5}); }

    void setObjects() override
    {
        const Animated broom = addAnimated("broom_13", Tappable | Held);
        cathouse = addAnimated("cathouse_13", Held);
        cathouse->image->setSize(531.5, 680);
        const Animated basketball = addAnimated("ball_13", Tappable | Held);
        box = addAnimated("box_13", Held);
        mox = addAnimated("mox_13", Tappable);
        chips = addAnimated("chips_13", Tappable | Restarts | Held);
        const TapArea toyBall = addTapArea("ball", {430, 380}, 90);
        bell = addTapArea("bell", {210, 384}, 90);
        shelfBox = addTapArea("boxClickable", {980, 103}, 120);
        rug().playThenLoop(watchingTheShelf, watchingTheShelf);

        onTap(broom, [this] { moxSees(flinching, watchingTheShelf); });
        onTap(basketball, [this] { moxSees(followingTheBall, watchingTheShelf); });
        onTap(mox, [] { sounds().playSound("mox", 0.2); });
        onTap(chips, [this] { rustleBag(); });
        onTap(bell, [this] { ringBell(); });
        onTap(toyBall, [this] { dropToyBall(); });
        onTap(shelfBox, [this] { leapForShelf(); });
    }

    void showMarkers() override
    {
        static constexpr std::array<Point, 3> stages {{{953, 510}, {960, 671}, {972, 671}}};
        tapHint(stages.at(std::size_t(hintProgress)));
    }

    void rustleBag()
    {
        ++bagPos;
        takeTaps(chips, false);
        const std::string_view step = bagSteps.at(std::size_t(bagPos - 1));
        moxSees(answersToTheBag.at(std::size_t(bagPos - 1)), watchingTheShelf);
        if (bagPos < lastStep) {
            play(chips, step, [this] { settleBag(); });
            if (bagPos == lastStep - 1) {
                hintProgress = 1;
                tower().playThenLoop(toppling, lyingInTheMess);
            }
            return;
        }
        hintProgress = 2;
        noHint = true; // Until the box is down.
        // The tap passed through the bag's first rustle, where the fall is not drawn, and coming back starts it over
        // on the still picture: carry on from where the fall had got to.
        const int fallenTo = tower().currentFrame();
        play(chips, step, [this] { dropBox(); });
        tower().playThenLoop({fallenTo, toppling.last}, lyingInTheMess);
    }

    void settleBag()
    {
        // If the box came down on Mox meanwhile, the frame switches the bag off again: the first ending stands.
        takeTaps(chips, true);
        shelfBox->removeSelf(); // Mox has seen the roach, and stays off the shelf.
    }

    void dropBox()
    {
        play(box, "drop", [this] { boxLanded(); });
        moxSees(jumpingAtTheCrash, watchingTheFloor);
    }

    void boxLanded()
    {
        onTap(addTapArea("boxClickable", {978, 650}, 130), [this] { climbIn(); });
        noHint = false;
    }

    void climbIn() { finale(box, "win", {mox}); }

    platform::Clip& rug() const { return mox->image->inner("Lvl13_rug"); }
    platform::Clip& tower() const { return chips->image->inner("Lvl13_tower"); }

    void moxSees(Span answer, Span thenWatch) const { rug().playThenLoop(answer, thenWatch); }

    void leapForShelf()
    {
        beginFailure();
        mox->removeSelf(); // The box's clip draws him from here on.
        play(box, "fail", [this] { setFail(); });
    }

    void ringBell()
    {
        if (bellRings)
            return;
        bellRings = true;
        moxSees(turningToTheBell, watchingTheShelf);
        hold(cathouse, false);
        play(cathouse, "act", [this] { bellRings = false; });
    }

    void dropToyBall()
    {
        if (bellRings)
            return;
        bell->removeSelf(); // Its string goes with the ball.
        moxSees(jumpingAtThePompom, watchingTheShelf);
        play(cathouse, "act2", Held);
    }

    Animated cathouse, box, mox, chips;
    TapArea bell, shelfBox;

    int bagPos = 0;
    bool bellRings = false;
};

const Registered<Level13> registered({.content = 13});

} // namespace

} // namespace mox
