#include "scene/DrawerLike.h"

#include "data/Data.h"
#include "shell/Game.h"

namespace mox {

namespace {

// Any other drawer has the picture of its own name.
std::string_view imageNameOf(std::string_view drawer)
{
    static const std::map<std::string_view, std::string_view> images {{"door_3", "lvl3_door"},
        {"poster_4", "lvl4_poster"}, {"paper_4", "lvl4_Bumaga1"}, {"tray_4", "lvl4_tray"}, {"scoop_4", "lvl4_scoop"},
        {"closet_4", "lvl4_closet"}, {"mirror_7", "Lvl7_mirror"}, {"interior_14", "lvl14_interior"},
        {"cabinet_20", "lvl20_cabinet"}};
    return images.contains(drawer) ? images.at(drawer) : drawer;
}

} // namespace

DrawerLike::DrawerLike(const std::string& type, Point origin, NodePtr parent)
    : SwipeTarget(type)
    , position(origin)
    , container(std::move(parent))
{
    const ClipPtr clip = Data::requireImage(imageNameOf(type));
    clipName = clip->name;
    frameSet = BmpFrames::createBmpFramesFromMC(*clip);
    close();
}

void DrawerLike::show(int frame, bool opened)
{
    if (removed())
        return;
    currFrame = frame;
    isOpened = opened;
    if (shown)
        shown->removeFromParent();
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
    if (!removed() && clickable != bool(onClick))
        onClick = clickable ? game().on(Pointer::Click, [this](PointerEvent&) { tap(); }) : Subscription();
}

void DrawerLike::tap()
{
    if (!game().inScene() || !takes(view().pointer()))
        return;
    isOpened ? close() : open();
    if (clickTriggerCocked) {
        clickTriggerCocked = false;
        report(true, isOpened);
    }
}

void DrawerLike::removeSelf()
{
    if (removed())
        return;
    onClick.cancel();
    shown->removeFromParent();
    shown.reset();
    container.reset();
    frameSet.dipose();
}

} // namespace mox
