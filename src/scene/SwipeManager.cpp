/*
 * Judges a swipe from a press in the circle to the next release, along one axis only. press opens
 * the release and frame subscriptions, measure renews the distance on each frame, and release
 * closes both and holds the last distance against the threshold. Presses go unheard until startUp
 * subscribes to them.
 */
#include "scene/SwipeManager.h"

#include "levels/ILevel.h"
#include "shell/Game.h"
#include "shell/View.h"
#include "sound/MainSoundManager.h"

namespace mox {

SwipeManager::SwipeManager(SwipeTarget& object, Direction way)
    : ITriggerItchy("")
    , target(std::static_pointer_cast<SwipeTarget>(object.shared_from_this()))
    , direction(way)
{
}

void SwipeManager::startUp()
{
    if (!onPress)
        onPress = game().on(Pointer::Press, [this](PointerEvent&) { press(); });
}

void SwipeManager::setClickable(bool on)
{
    clickable = on;
    on ? startUp() : onPress.cancel();
}

void SwipeManager::press()
{
    const bool touching = bool(onRelease);
    if (touching || !clickable || sounds().menuSounds() || !circle.touches(view().pointer()))
        return;
    start = Circle::truncated(view().pointer());
    // A release that comes before the next frame is judged on this zero.
    distance = 0;
    onRelease = game().on(Pointer::Release, [this](PointerEvent&) { release(); });
    onFrame = runtime().everyFrame.listen([this] { measure(); });
}

void SwipeManager::measure()
{
    const Point moved = view().pointer() - start;
    const double along = direction == Direction::Up || direction == Direction::Down ? moved.y : moved.x;
    // Travel the right way counts as positive: Up from y 400 to 320 gives 80, which passes the
    // default threshold of 70.
    distance = int(direction == Direction::Down || direction == Direction::Right ? along : -along);
}

void SwipeManager::release()
{
    onRelease.cancel();
    onFrame.cancel();
    if (distance < threshold)
        return;
    // The scene may let go of this area inside swiped, and members are still read after it.
    const auto self = shared_from_this();
    // Switching the area off does not end a swipe under way, so clickable is asked again here.
    if (const auto level = game().currLevel; level && clickable)
        level->swiped(*this);
    if (removeAfterUse)
        removeSelf();
}

void SwipeManager::takeDown()
{
    // Another area may have taken the slot since.
    if (target->swipeManager == this)
        target->swipeManager = nullptr;
    onPress.cancel();
    onRelease.cancel();
    onFrame.cancel();
}

} // namespace mox
