#pragma once

#include "scene/ITriggerItchy.h"

namespace mox {

enum class Direction { Up, Down, Left, Right };

// A swipe that must start inside a circle. It reports its target, or itself once it has been given a name.
class SwipeManager : public ITriggerItchy {
public:
    SwipeManager(SwipeTarget&, Direction);

    void setArea(Point centre, double radius) { circle = Circle {centre, radius}.truncated(); }
    void setName(std::string id) { objectName = std::move(id); }
    void startUp();
    bool isClickable() const { return clickable; }
    // What a completed swipe is reported as: the target, until the area has a name of its own.
    ITriggerItchy& reporter() { return name().empty() ? static_cast<ITriggerItchy&>(*target) : *this; }
    void setClickable(bool);

    void deactivate() override { removeSelf(); }

    int threshold = 70;
    bool removeAfterUse = true;

private:
    void takeDown() override;
    void press();
    void measure();
    void release();

    std::shared_ptr<SwipeTarget> target;
    Direction direction;
    Circle circle;
    bool clickable = true;
    Point start;
    int distance = 0;
    Subscription onPress, onRelease, onFrame;
};

} // namespace mox
