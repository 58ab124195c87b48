/*
 * Judges whether two buttons are pressed together, in one of two ways chosen by whether the stage
 * supports multi-touch. With touch, both must stay pressed while a countdown runs out, and that
 * passes the test. With a mouse, the first click starts a countdown that fails the test unless the
 * second click comes in time. Both ways share one countdown task, so passTest and failTest cancel
 * it before they settle the level.
 */
#include "levels/SpecialLevel.h"

namespace mox {

namespace {

// The robot's first test: two buttons, too far apart for one cat, that must be pressed together.
// Fingers hold both down for a while; a mouse clicks one soon after the other.
class Level44 : public SpecialLevel {
public:
    Level44()
        : SpecialLevel({.prefix = "SpecLvl1", .riseSoundDelay = -MainSoundManager::soundDelay, .failDelay = 2500})
    {
    }

private:
    static constexpr int holdFrames = 30;
    static constexpr int windowFrames = 40;
    // Fingers get more room than the mouse: 90 units from a centre counts as a touch but not as a
    // click.
    static constexpr double touchRadius = 110;
    static constexpr double liftRadius = 85;
    static constexpr double clickRadius = 70;

    struct PanelButton {
        std::string name; // Also of its tap area, and of the panel's animation.
        Point centre;
        bool pressed = false;
        platform::PointerId finger = platform::mousePointer;
    };

    void setProps() override
    {
        // Read before the panel is added, because watchForLiftedFingers and startPuzzle both
        // depend on it.
        touchMode = runtime().stage->supportsMultiTouch();
        addPanel([this] { watchForLiftedFingers(); });
    }

    void startPuzzle() override
    {
        if (touchMode) {
            listen(*panel->image, Pointer::TouchBegin, [this](const PointerEvent& event) { touch(event); });
            listen(*panel->image, Pointer::TouchOut, [this](const PointerEvent& event) { letGo(event); });
        } else {
            listen(*panel->image, Pointer::Click, [this](const PointerEvent& event) { click(event); });
        }
    }

    void showMarkers() override
    {
        holdHint({252, 668});
        holdHint({1102, 668});
    }

    PanelButton* buttonAt(const PointerEvent& event, double radius)
    {
        const Point point = view().mainLayer->globalToLocal(event.position);
        const auto found = std::ranges::find_if(buttons, [&](const PanelButton& button) {
            return Circle {button.centre, radius}.touches(point);
        });
        // Null when the point misses both buttons. The centres lie 850 units apart, so no point
        // can touch two circles.
        return found == buttons.end() ? nullptr : &*found;
    }

    bool bothPressed() const { return std::ranges::all_of(buttons, &PanelButton::pressed); }

    void touch(const PointerEvent& event)
    {
        if (PanelButton* button = buttonAt(event, touchRadius)) {
            button->pressed = true;
            button->finger = event.id;
        }
        if (bothPressed()) {
            // Any touch while both are pressed starts the 30 frames afresh, and cancelling first
            // leaves a single countdown.
            countdown.cancel();
            countdown = afterFrames(holdFrames, [this] { passTest(); });
        }
    }

    void letGo(const PointerEvent& event)
    {
        for (PanelButton& button : buttons) {
            // Matched by finger, not by place, so it doesn't matter where the finger has slid to.
            // Letting go at frame 20 means holding both for a full 30 again.
            if (button.finger == event.id) {
                button.pressed = false;
                countdown.cancel();
            }
        }
    }

    void watchForLiftedFingers()
    {
        if (!touchMode || decided())
            return;
        for (const PanelButton& button : buttons) {
            // A completed tap means a finger was lifted from its button, which fails the test. The
            // captured reference is to an element of the member array, so it outlasts the loop.
            onTap(addTapArea(button.name, button.centre, liftRadius), [this, &button] {
                play(panel, button.name, Held);
                failTest();
            });
        }
    }

    void click(const PointerEvent& event)
    {
        PanelButton* button = buttonAt(event, clickRadius);
        // A repeated click on the same button neither counts as the second nor extends the 40
        // frames.
        if (!button || button->pressed)
            return;
        button->pressed = true;
        play(panel, button->name, Held);
        if (bothPressed())
            passTest();
        else
            countdown = afterFrames(windowFrames, [this] { failTest(); });
    }

    void passTest()
    {
        countdown.cancel();
        beginWin();
        playEnding("win");
        play(panel, "win");
        sounds().fadeSoundsAway();
        sounds().playSound("win");
    }

    void failTest()
    {
        // A hold may still be running when a tap fails the test, and it must not pass it
        // afterwards.
        countdown.cancel();
        beginFailure();
        playEnding("fail");
        sounds().fadeSoundsAway();
        sounds().playSound("fail 44");
    }

    std::array<PanelButton, 2> buttons {{{"left", {257, 667}}, {"right", {1107, 658}}}};
    bool touchMode = false;
    Task countdown; // The hold, or the time left for the second click.
};

const Registered<Level44> registered(SpecialLevel::declaration(44));

} // namespace

} // namespace mox
