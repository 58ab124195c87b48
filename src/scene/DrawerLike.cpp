/*
 * Bakes a clip into bitmaps once and afterwards shows one of them at a time in the container. A
 * click inside the circle goes through tap to open or close, both of which swap the picture in
 * show, and then, if asked for, to the running scene.
 */
#include "scene/DrawerLike.h"

#include "data/Data.h"
#include "shell/Game.h"
#include "shell/View.h"

namespace mox {

DrawerLike::DrawerLike(const std::string& type, Point origin, NodePtr parent, std::string_view picture)
    : SwipeTarget(type)
    , position(origin)
    , container(std::move(parent))
{
    const ClipPtr clip = Data::requireImage(picture.empty() ? std::string_view(type) : picture);
    clipName = clip->name;
    frameSet = BmpFrames::createBmpFramesFromMC(*clip);
    close();
}

void DrawerLike::show(int frame, bool opened)
{
    // takeDown has let go of the container and the bitmaps by then.
    if (removed())
        return;
    currFrame = frame;
    isOpened = opened;
    if (shown)
        shown->removeFromParent();
    // Frames count from 1, and at() throws on a number the clip lacks before the unchecked lookups
    // below.
    shown = std::make_shared<platform::Bitmap>(frameSet.frames.at(frame - 1));
    shown->name = clipName;
    shown->moveTo(position + Point {double(frameSet.frameXs[frame - 1]), double(frameSet.frameYs[frame - 1])});
    container->addChild(shown);
}

void DrawerLike::setClickableArea(Point centre, double radius)
{
    circle = {centre, radius};
    setClickable(true);
}

void DrawerLike::setClickable(bool clickable)
{
    // onClick doubles as the on/off state, so asking twice does not subscribe twice.
    if (!removed() && clickable != bool(onClick))
        onClick = clickable ? game().on(Pointer::Click, [this](PointerEvent&) { tap(); }) : Subscription();
}

void DrawerLike::tap()
{
    if (!game().inScene() || !takes(view().pointer()))
        return;
    isOpened ? close() : open();
    // Cleared before the report, so the scene can cock it again inside the call. isOpened already
    // holds the new state.
    if (clickTriggerCocked) {
        clickTriggerCocked = false;
        report(true, isOpened);
    }
}

void DrawerLike::takeDown()
{
    onClick.cancel();
    shown->removeFromParent();
    shown.reset();
    container.reset();
    frameSet.dipose();
}

} // namespace mox
