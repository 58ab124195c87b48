#pragma once

#include "scene/ITriggerItchy.h"

namespace mox {

// A picture that is picked up in a circle and dropped near a goal. It reports the grab, and then the drop.
class MouseFollowingObject : public ITriggerItchy {
public:
    static constexpr double goalRadius = 160;

    MouseFollowingObject(std::string name, Circle grabArea, Point dropGoal);

    void deactivate() override { removeSelf(); }

    const Point goal;
    ClipPtr image; // Made at the first grab.
    bool satisfied = false; // Once dropped on the goal, for good.

private:
    void takeDown() override;
    void grab();
    void followPointer();
    void drop();

    Circle circle;
    Subscription onPress, onRelease, onFrame;
};

} // namespace mox
