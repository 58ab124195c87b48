/*
 * Moves a clip on every frame by its speed and the frame's length, takes its tap area and marker
 * along, and sends it back to the start at the limit. The tap area joins the running level's pool,
 * but this object also removes it when it goes.
 */
#include "scene/LoopedImage.h"

#include "shell/Game.h"

namespace mox {

namespace {

constexpr Point tapSignOffset {154, 240};

} // namespace

LoopedImage::LoopedImage(ClipPtr clip, Point from, double speedAlongX, double turnAt, double speedAlongY)
    : ITriggerItchy("")
    , image(std::move(clip))
    , xSpeed(speedAlongX)
    , ySpeed(speedAlongY)
    , limit(turnAt)
    , start(from)
    , heading(int(speedAlongX > 0) - int(speedAlongX < 0))
    , onFrame(runtime().everyFrame.listen([this] { advance(); }))
{
    image->moveTo(start);
}

std::shared_ptr<Clickable> LoopedImage::associateClickable(Point offset, double radius, std::string id)
{
    tapArea = makePooled<Clickable>(std::move(id));
    tapArea->setArea(start + offset, radius);
    tapAreaOffset = offset;
    return tapArea;
}

void LoopedImage::addTapSign(std::shared_ptr<HelpSign> sign)
{
    if (tapSign)
        tapSign->removeSelf();
    tapSign = std::move(sign);
}

void LoopedImage::moveTo(Point place)
{
    image->moveTo(place);
    if (tapArea)
        tapArea->moveTo(place + tapAreaOffset);
}

void LoopedImage::advance()
{
    moveTo(image->position() + Point {xSpeed, ySpeed} * (game().dt * 0.001));
    // A delayed marker has no image yet.
    if (tapSign && tapSign->isShown())
        tapSign->image->moveTo(image->position() + tapSignOffset);
    // heading turns the comparison round for leftward travel: with a limit of -200, an x of -210
    // gives -10 * -1 = 10, so the image has arrived.
    const bool arrived = heading == 0 ? image->y >= limit : (image->x - limit) * heading >= 0;
    if (!arrived)
        return;
    moveTo(start);
    // Comes last, because the scene may remove this image inside the call.
    if (loopendTriggerCocked)
        report(false);
}

void LoopedImage::takeDown()
{
    onFrame.cancel();
    if (tapArea)
        tapArea->removeSelf();
    addTapSign(nullptr);
    image->removeFromParent();
}

} // namespace mox
