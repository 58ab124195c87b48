#include "levels/Level.h"

namespace mox {

namespace {

// The kitchen: the feeder keeps Mox's supper under a code lock, and his owner has taped the code beside the wheels,
// as the three meal times on three little clocks.
class Level19 : public Level {
    enum Stage { OpenFeeder, SetWheels };

    struct Wheel {
        Point hint;
        int code;
        Animated plate;
        int position = 1;

        bool right() const { return position == code; }
    };

    static constexpr int positions = 14;
    static constexpr int unlockPause = 1100;
    static constexpr int growth = 2400;

    void setBackground() override { addImage("Lvl19_Fon", {-330.5, -284}); }

    void setObjects() override
    {
        food = addAnimated("food_19", Tappable);
        bowl = addImage("lvl19_bowl", {45, 448.5}, view().mainLayer);
        mox = addAnimated("mox_19", Tappable); // His taps only play "clicked".
        const TapArea feeder = addTapArea("feeder", {1111, 464}, 80);

        onTap(food, [this] {
            if (inDaMatrix)
                putFoodBack();
        });
        whenEnds(food, [this] { checkBowl(); });
        onTap(feeder, [this, feeder = feeder.get()] {
            feeder->removeSelf();
            openLock();
        });
    }

    void showMarkers() override
    {
        if (hintProgress == OpenFeeder) {
            tapHint({1107, 463.5});
            return;
        }
        const auto wrong = std::ranges::find(wheels, false, &Wheel::right);
        if (wrong != wheels.end())
            tapHint(wrong->hint);
    }

    // While the lock's screen starts up there is nothing to point at: the feeder has gone behind it and the wheels are
    // not there yet. So no hint is shown, and none is spent.
    // Behind the lock's screen the hopper is out of reach: a tap that gets through all the same is cut short.
    void putFoodBack()
    {
        sounds().stopLast();
        play(food, "idle");
    }

    // Still empty: Mox checks, and comes back.
    void checkBowl()
    {
        whenEnds(food, [this] { checkBowl(); });
        play(mox, "bowl");
    }

    void openLock()
    {
        inDaMatrix = true;
        hintsHeld = true; // Its screen starts up; the wheels are not there yet.
        scheme = addAnimated("scheme_19", Held);
        whenEnds(scheme, [this] { showWheels(); });
    }

    void showWheels()
    {
        sounds().stopMusic();
        switchLoop(1);
        for (std::size_t index = 0; index < wheels.size(); ++index) {
            Wheel& wheel = wheels.at(index);
            wheel.plate = addAnimated("code" + std::to_string(index + 1) + "_19", Tappable);
            onTap(wheel.plate, [this, &wheel] { turn(wheel); });
            play(wheel.plate, "idle");
            sounds().playSound("click 19");
        }
        hintsHeld = false;
        hintProgress = SetWheels;
    }

    void turn(Wheel& wheel)
    {
        wheel.position = wheel.position % positions + 1;
        sounds().playSound("click 19");
        play(wheel.plate, wheel.position == 1 ? "idle" : "pos" + std::to_string(wheel.position));
        if (std::ranges::all_of(wheels, &Wheel::right))
            unlock();
    }

    // The bar stays up while the lock opens: the back button still works until the feast.
    void unlock()
    {
        sounds().fadeSoundsAway();
        // The screen's hum is done with: sound that starts again, after a toggle or a lost focus, leaves it out.
        sounds().loopedSound = 0;
        sounds().playSound("win");
        secureWin();
        noHint = true;
        after(unlockPause, [this] { pourSupper(); });
    }

    void pourSupper()
    {
        for (const Wheel& wheel : wheels)
            wheel.plate->removeSelf();
        scheme->removeSelf();
        takeTaps(food, false);
        play(food, "win", Held, [this] { play(mox, "win", Held, [this] { dream(); }); });
    }

    // Mox, full, dreams of more. The dream covers the kitchen and clears on the feast.
    void dream()
    {
        win = addAnimated("win_19", Held, view().foreLayer);
        whenEnds(win, [this] { feast(); });
    }

    void feast()
    {
        play(win, "win", [this] { setWinTimer(); });
        mox->removeSelf();
        food->removeSelf();
        bowl->removeFromParent();
        addImage("lvl19_wallwin", {703.5, 348}, view().mainLayer);
        grow(addImage("lvl19_woodwin", {720.5, 787}, view().mainLayer), {1620, 291.5}, 771);
        grow(addImage("lvl19_winmox", {687.65, 405.1}, view().mainLayer), {834, 735.5}, 262);
        grow(addImage("lvl19_foodheap", {786, 600.5}, view().mainLayer), {1735, 277});
        beginWin();
        unlockAchievement(14);
    }

    // From its own size to the given one, about its centre, on the way to y if one is given.
    void grow(platform::Clip* image, Point size, std::optional<double> y = {})
    {
        const Rect own = image->bounds();
        std::vector<platform::Tween::Goal> goals {
            {&image->scaleX, size.x / own.width},
            {&image->scaleY, size.y / own.height},
        };
        if (y)
            goals.push_back({&image->y, *y});
        tween({image->shared_from_this(), std::move(goals), growth});
    }

    Animated food, mox, scheme, win;
    platform::Clip* bowl {};
    std::array<Wheel, 3> wheels {{{{496, 377.5}, 8, {}}, {{666.5, 377.5}, 12, {}}, {{847.5, 377.5}, 8, {}}}};

    bool inDaMatrix = false; // The feeder has been opened.
};

const Registered<Level19> registered({
    .content = 19,
    .loops = {{1, "loop 19"}},
    .emblems = {{14}},
});

} // namespace

} // namespace mox
