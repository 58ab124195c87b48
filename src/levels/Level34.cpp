#include "levels/Level.h"

#include <array>

namespace mox {

namespace {

// The driveway on washing day: somebody has left the hose running, and the water streams across the path that Mox
// wants to take. The toolbox holds a screwdriver, a hammer, a saw and, for some reason, a banana. The saw would cut
// the hose and soak him; the banana, pushed into the hose's open end, stops the stream, and the water that has
// nowhere else to go bursts out at the tap above the open car.
class Level34 : public Level {
    // The toolbox, tap by tap: what Mox takes out, and its animation.
    enum Tools { closed, open, screwdriverOut, hammerOut, sawOut, bananaOut, sentOff = 10, pluggingHose, plugged };
    static constexpr std::array toolAnimations {"screwdriver", "hammer", "saw", "banana"};

    // While Mox waits between the taps his picture is a loop of its own, so that he answers the flower without
    // leaving the animation he holds: each of his resting pictures waits, looks up at the flower, and waits again.
    static constexpr Span waiting {1, 60};
    static constexpr Span lookingAtTheFlower {61, 96};
    static constexpr Span liftingTheLid {97, 120};
    static constexpr std::array restingPictures {
        "Lvl34_Mox/opened", "Lvl34_hold-screwdriver", "Lvl34_hold-hammer", "Lvl34_hold-saw", "Lvl34_hold-banana"};

    void setBackground() override
    {
        platform::Clip* yard = addImage("Lvl34_Fon", {1432, 470});
        yard->scaleX = -1;
    }

    void setObjects() override
    {
        car = addAnimated("Lvl34_car");
        water = addAnimated("Lvl34_water");
        flower = addAnimated("Lvl34_flower", Tappable);
        hose = addAnimated("Lvl34_hose");
        mox = addAnimated("Lvl34_Mox");
        mox->image->setScale(0.738);
        addRestingMox();
        box = addTapArea("box", {419, 542}, 100);
        for (const char* picture : restingPictures)
            restingPicture(picture).playThenLoop(waiting, waiting);

        onTap(flower, [this] { answerFlower(); });
        onTap(box, [this] { takeFromBox(); });
        onTap(hose, [this] { spoilHose(); });
        takeTaps(hose, false);
    }

    void begin() override { sounds().loopedSound = 1; }

    void showMarkers() override
    {
        // The latch, then each tool where it stands in the box, the pocket, Mox's way over, and the hose's end.
        static constexpr std::array<Point, 5> inTheBox {{{420, 527}, {352, 536}, {383, 536}, {426, 536}, {489, 579}}};
        if (hintProgress < int(inTheBox.size()))
            tapHint(inTheBox.at(std::size_t(hintProgress)));
        else if (hintProgress == bananaOut)
            swipeHint({580, 610}, {880, 610});
        else
            tapHint({1083, 642});
    }

    // The cat as he sits by the shut box, a picture that takes taps of its own.
    void addRestingMox()
    {
        moxImage = addAnimated("mox_image", Tappable);
        restingPicture().playThenLoop(waiting, waiting);
        onTap(moxImage, [this] { pokeMox(); });
    }

    void pokeMox()
    {
        poked = true;
        moxImage->removeSelf();
        play(mox, "clicked", [this] { moxDone(); });
    }

    void takeFromBox()
    {
        if (busy || toolsProgress >= bananaOut)
            return;
        if (toolsProgress == closed) {
            openBox();
            return;
        }
        busy = true;
        play(mox, toolAnimations.at(std::size_t(toolsProgress - 1)), [this] { moxDone(); });
        hintProgress = ++toolsProgress;
    }

    void openBox()
    {
        hintProgress = toolsProgress = open;
        hold(mox);
        poked = false; // The tap picture is not made again, so nothing is owed to it.
        moxImage->removeSelf();
        play(mox, "opened");
        mox->animationTriggerCocked = false; // A tap on him that was still being answered is forgotten.
        restingPicture().playThenLoop(liftingTheLid, waiting);
    }

    void answerFlower() const
    {
        if (busy || toolsProgress > bananaOut)
            return; // He has his paws full.
        restingPicture().playThenLoop(lookingAtTheFlower, waiting);
    }

    // The picture of Mox that shows now, while he waits.
    platform::Clip& restingPicture() const
    {
        if (toolsProgress == closed)
            return moxImage->image->inner("Lvl34_rest");
        return restingPicture(restingPictures.at(std::size_t(toolsProgress - 1)));
    }
    platform::Clip& restingPicture(std::string_view name) const { return mox->image->inner(name); }

    // The saw through the hose, or his teeth when he holds the banana: either way it splits and soaks him.
    void spoilHose()
    {
        stopClicks();
        almostLost = true;
        play(mox, toolsProgress == bananaOut ? "fail3" : "fail", Held, [this] { moxDone(); });
        play(hose, "idle");
        takeTaps(hose, false);
    }

    void sendOff()
    {
        toolsProgress = sentOff;
        takeTaps(hose, false);
        hintProgress = 6;
        play(mox, "go", Held, [this] { moxDone(); });
    }

    void plugHose()
    {
        hoseEnd->removeSelf();
        beginWin();
        sounds().stopLooping();
        unlockAchievement(26);
        toolsProgress = pluggingHose;
        play(mox, "putbanana", [this] { moxDone(); });
    }

    // Each of Mox's animations that the scene waits for ends here.
    void moxDone()
    {
        if (std::exchange(poked, false))
            addRestingMox();
        if (almostWon) {
            setWinTimer();
            return;
        }
        switch (toolsProgress) {
        case plugged:
            almostWon = true;
            play(mox, "win", Held, [this] { moxDone(); });
            return;
        case sentOff:
            hoseEnd = addTapArea("hoseClickable", {1067, 630}, 80);
            onTap(hoseEnd, [this] { plugHose(); });
            return;
        case pluggingHose:
            // The stream stops: the car's clip draws the puddle it leaves, and the water bursting out at the tap.
            toolsProgress = plugged;
            play(mox, "putbanana2", [this] { moxDone(); });
            play(car, "drown", Held);
            water->removeSelf();
            return;
        default: break;
        }
        if (almostLost2) {
            setFail();
            return;
        }
        if (almostLost) {
            // The hose's clip draws what is left of the stream at its end from here on.
            play(hose, "clicked");
            play(mox, toolsProgress == bananaOut ? "fail4" : "fail2", Held, [this] { moxDone(); });
            water->removeSelf();
            almostLost2 = true;
            return;
        }
        busy = false;
        if (toolsProgress == sawOut) {
            takeTaps(hose, true);
            arm(hose);
        } else if (toolsProgress == bananaOut) {
            moxSwipable = addSwipeArea(car, Direction::Right, {586, 618}, 100);
            onSwipe(moxSwipable, [this] { sendOff(); });
        }
    }

    Animated car, water, flower, hose, mox, moxImage;
    TapArea box, hoseEnd;
    SwipeArea moxSwipable;

    int toolsProgress = closed;
    bool busy = false; // Mox is taking a tool out, and the box waits.
    bool poked = false; // Mox answers a tap on him, and his tap picture comes back after.
    bool almostLost = false; // The hose has been tapped.
    bool almostLost2 = false; // Mox stands in the spray.
    bool almostWon = false; // Mox is on his way out.
};

const Registered<Level34> registered({
    .content = 34,
    .loops = {{1, "loop"}},
    .emblems = {{26}},
});

} // namespace

} // namespace mox
