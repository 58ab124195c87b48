#pragma once

#include "shell/Platform.h"

#include <span>

namespace mox {

// A hand on the fore layer that shows where to tap, swipe or hold, and goes away by itself.
class HelpSign {
public:
    enum class Type { Tap, Swipe, Hold };

    static constexpr int delayUnit = 2800;
    static constexpr Point fingertip {19, 23}; // In the hand's clip.

    // Enters the marker in Game::hints. The delay is in delay units.
    static std::shared_ptr<HelpSign> create(Type, Point at, double delay = 0);
    HelpSign(Type, Point at, double delay);

    // Of several markers that one hint shows, the taps and holds carry their place in the order, counted from 1.
    static void numberSteps(std::span<const std::shared_ptr<HelpSign>>);

    bool isShown() const { return image != nullptr; }
    bool isRemoved() const { return removed; }
    void removeSelf();

    const Type type;
    const Point corner;
    Point destination; // Of a swipe; set right after the marker is made.
    ClipPtr image;

private:
    void start();
    void showStep() const;
    void travel();
    void finish();

    bool removed = false;
    int step = 0; // None.
    Subscription nextStep;
};

} // namespace mox
