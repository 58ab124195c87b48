/*
 * Lets a picture be dragged from a circle to a goal: a press in the circle starts the drag, each
 * frame puts the picture back on the pointer, and a release ends it. The subscriptions also serve
 * as state: onRelease means a drag is under way, onPress that the object has not been removed.
 */
#include "scene/MouseFollowingObject.h"

#include "data/Data.h"
#include "shell/Game.h"
#include "shell/View.h"

namespace mox {

MouseFollowingObject::MouseFollowingObject(std::string name, Circle grabArea, Point dropGoal)
    : ITriggerItchy(std::move(name))
    , goal(Circle::truncated(dropGoal))
    , circle(grabArea.truncated())
    , onPress(game().on(Pointer::Press, [this](PointerEvent&) { grab(); }))
{
}

void MouseFollowingObject::grab()
{
    const bool dragging = bool(onRelease);
    if (dragging || !circle.surrounds(view().pointer()))
        return;
    report(true, satisfied);
    // The scene may have removed the object during the report; going on would subscribe it again.
    if (const bool removed = !onPress; removed)
        return;
    if (!image)
        image = Data::requireImage(name());
    view().foreLayer->addChild(image);
    followPointer();
    onRelease = game().on(Pointer::Release, [this](PointerEvent&) { drop(); });
    onFrame = runtime().everyFrame.listen([this] { followPointer(); });
}

void MouseFollowingObject::followPointer()
{
    // Centres the picture: one of 80 by 60 with the pointer at (300, 200) goes to (260, 170).
    image->moveTo(view().pointer() - Point {image->width(), image->height()} * 0.5);
}

void MouseFollowingObject::drop()
{
    onRelease.cancel();
    onFrame.cancel();
    // Sticks once true, so a later drop far from the goal still reports true.
    satisfied |= Circle {goal, goalRadius}.surrounds(view().pointer());
    image->removeFromParent();
    report(false, satisfied);
}

void MouseFollowingObject::takeDown()
{
    onPress.cancel();
    onRelease.cancel();
    onFrame.cancel();
    if (image)
        image->removeFromParent();
    image.reset();
}

} // namespace mox
