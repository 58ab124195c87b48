#include "levels/Level.h"

#include <array>
#include <cmath>

namespace mox {

namespace {

// One swing of the metronome at one speed of time. It ticks as it turns: at its first frame and at its middle one.
struct Swing {
    std::string_view animation;
    int first;
    int middle;
    double stretch; // How many times as long as at normal speed.
    std::string_view tick;
};

constexpr std::array<Swing, 4> swings {{
    {"idle", 1, 24, 1, "metronome"},
    {"idle2", 49, 85, 1.5, "metronome"},
    {"idle3", 122, 170, 2, "metronome3"},
    {"idle4", 219, 291, 3, "metronome4"},
}};

// The frame of one swing at which the pendulum stands where it does in a frame of another.
int matchingFrame(int frame, const Swing& from, const Swing& to)
{
    return int(std::floor((frame - from.first + 1) / from.stretch * to.stretch)) + to.first - 1;
}

// One of Mox's tries at the laser spot: how he waits, which spot he stares at meanwhile, and how he goes for it.
struct Pounce {
    std::string_view pose;
    std::size_t spot;
    std::string_view jump;
};

constexpr std::array<Pounce, 4> pounces {{
    {"idle", 0, "clicked"},
    {"idle2", 1, "clicked2"},
    {"idle3", 2, "clicked3"},
    {"idle4", 2, "clicked4"},
}};

// The music parlour: the laser spot is too quick for any cat. Each cup of tea slows time, and a sweet stops it.
class Level11 : public Level {
    enum Stage { PourTea, DrinkTea, MoveCoffee, OpenSweets, TakeSweet };

    static constexpr int slowest = swings.size();
    static constexpr int tickWindow = 4; // Frames.
    static constexpr std::array<Point, 3> cupHints {{{530, 293}, {720, 264}, {802, 297}}};

    void setBackground() override { addRasterised("Lvl11_Fon", {-327, -190.5}); }

    void setObjects() override
    {
        teapot = addAnimated("teapot_11", Tappable);
        metronome = addAnimated("metronome_11");
        sweets = addAnimated("drugs_11");
        coffee = addAnimated("coffee_11");
        cups = {{addAnimated("cup1_11"), addAnimated("cup2_11"), addAnimated("cup3_11")}};
        mox = addAnimated("mox_11", Tappable);
        laserSpots = {addTapArea("mox_click", {636, 721.5}, 40), addTapArea("mox_click", {520.5, 742}, 40),
            addTapArea("mox_click", {521.5, 680}, 40)};
        offerSpot(laserSpots.front());

        onTap(teapot, [this] { pourTea(); });
        for (const Animated& cup : cups)
            onTap(cup, [this, cup] { drink(cup); });
        onTap(sweets, [this] { drugsClicked ? stopTime() : openSweets(); });
        onTap(mox, [this] { jump(); });
        for (const TapArea& spot : laserSpots)
            onTap(spot, [this] { jump(); });
    }

    void begin() override
    {
        sounds().loopedSound = 1;
        everyFrame([this] { tickIfDue(); });
    }

    void showMarkers() override
    {
        switch (hintProgress) {
        case PourTea: tapHint({414, 221}); break;
        case DrinkTea: tapHint(cupHints.at(firstSteamingCup())); break;
        case MoveCoffee: swipeHint({955, 236}, {810, 236}); break;
        case OpenSweets: tapHint({947, 227}); break;
        case TakeSweet: tapHint({1019, 302}); break;
        }
    }

    std::size_t firstSteamingCup() const
    {
        const auto steams = [](const Animated& cup) { return cup->currFrame != 1; };
        return std::size_t(std::ranges::find_if(cups, steams) - cups.begin());
    }

    const Swing& swing() const { return swings.at(std::size_t(timeSpeed - 1)); }

    void tickIfDue()
    {
        const int due = firstSound ? swing().first : swing().middle;
        if (sounds().menuSounds() || metronome->currFrame < due || metronome->currFrame >= due + tickWindow)
            return;
        sounds().playSound(swing().tick);
        firstSound = !firstSound;
    }

    void pourTea()
    {
        takeTaps(teapot, false);
        whenEnds(teapot, [this] { serveTea(); });
        noHint = true;
    }

    void serveTea()
    {
        for (const Animated& cup : cups) {
            play(cup, "clicked");
            takeTaps(cup, true);
            cup->oneClickAtTime = false;
        }
        noHint = false;
        hintProgress = DrinkTea;
    }

    void drink(const Animated& cup)
    {
        takeTaps(cup, false);
        play(cup, "idle");
        slowTimeDown();
        if (timeSpeed == slowest) {
            onSwipe(addSwipeArea(coffee, Direction::Left, {940, 225}, 100), [this] { pushCoffeeAside(); });
            hintProgress = MoveCoffee;
        }
    }

    void slowTimeDown()
    {
        const Swing& faster = swing();
        ++timeSpeed;
        sounds().stopAll();
        switchLoop(unsigned(timeSpeed));
        sounds().playSound("slow" + std::to_string(timeSpeed - 1));

        const int frame = matchingFrame(metronome->currFrame, faster, swing());
        play(metronome, swing().animation);
        metronome->currFrame = frame;
        metronome->image->gotoAndStop(frame);
    }

    void pushCoffeeAside()
    {
        play(coffee, "clicked", Held);
        takeTaps(sweets, true);
        hintProgress = OpenSweets;
    }

    void openSweets()
    {
        drugsClicked = true;
        sweets->oneClickAtTime = false; // The next tap is the one that counts.
        hintProgress = TakeSweet;
    }

    void stopTime()
    {
        sounds().stopAll();
        play(sweets, "clicked2");
        metronome->isAnimated = false;
        finale(mox, "win", {}, Data::winDelay - 500);
        unlockAchievement(9);
    }

    const Pounce& nextPounce() const { return pounces.at(std::size_t(moxIteration - 1)); }

    void jump()
    {
        play(mox, nextPounce().jump, [this] { lieInWait(); });
        takeTaps(mox, false);
        offerSpot(nullptr);
        moxIteration = moxIteration % int(pounces.size()) + 1;
    }

    void lieInWait()
    {
        play(mox, nextPounce().pose);
        takeTaps(mox, true);
        offerSpot(laserSpots.at(nextPounce().spot));
    }

    void offerSpot(const TapArea& offered)
    {
        for (const TapArea& spot : laserSpots)
            spot->isClickable = spot == offered;
    }

    Animated teapot, metronome, sweets, coffee, mox;
    std::array<Animated, 3> cups;
    std::array<TapArea, 3> laserSpots;

    int timeSpeed = 1;
    int moxIteration = 1;
    bool drugsClicked = false;
    bool firstSound = false; // The next tick is due at the start of the swing, not at its middle.
};

const Registered<Level11> registered({
    .content = 11,
    .music = false,
    .loops = {{1, "loop1"}, {2, "loop2"}, {3, "loop3"}, {4, "loop4"}},
    .emblems = {{9}},
});

} // namespace

} // namespace mox
