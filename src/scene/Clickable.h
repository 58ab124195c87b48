#pragma once

#include "scene/ITriggerItchy.h"

namespace mox {

// An invisible circle that reports every release inside it, through whatever is drawn above.
class Clickable : public ITriggerItchy {
public:
    explicit Clickable(std::string id);

    void setArea(Point centre, double radius) { circle = Circle {centre, radius}.truncated(); }
    void moveTo(Point centre) { circle.centre = Circle::truncated(centre); }
    const Circle& area() const { return circle; }
    bool takes(Point point) const { return onRelease && isClickable && circle.surrounds(point); }

    void deactivate() override { removeSelf(); }

    bool isClickable = true;

private:
    void takeDown() override;

    Circle circle;
    Subscription onRelease;
};

} // namespace mox
