/*
 * Gives levels their means of putting objects, tap areas and pictures into the room, and of
 * playing animations on them. The functions that add something create it, attach it to a layer
 * where it has a picture, and leave it with an owner: plain nodes go into pictures, moving images
 * into unpooled. clearRoom later walks these lists to take the room down. The play overloads all
 * end in the one that sets the animation and, if asked, the hold.
 */
#include "levels/Level.h"

#include <utility>

namespace mox {

namespace {

// How far beyond the design space a screen without bars can see.
constexpr double widestOverscan = 16;

} // namespace

// Translates the trait bits into the object's own switches. TapsRepeat and Untouchable work in
// reverse: leaving them out turns oneClickAtTime and pointerEnabled on. Tappable | Held |
// TapsRepeat thus gives an object that holds its last frame and has oneClickAtTime off.
Level::Animated Level::addAnimated(const std::string& name, unsigned traits, const NodePtr& layer)
{
    Animated object = AnimatableObject::create(name, traits & Tappable);
    object->holdAnimationEnd = traits & Held;
    object->oneClickAtTime = !(traits & TapsRepeat);
    object->goThrough = traits & Restarts;
    object->image->pointerEnabled = !(traits & Untouchable);
    if (traits & RandomIdles)
        object->activateRandomIdle();
    layer->addChild(object->image);
    return object;
}

Level::Drawer Level::addDrawer(const std::string& name, Point origin, Circle tapArea, const NodePtr& layer)
{
    auto drawer = makePooled<DrawerLike>(name, origin, layer, info->clipOfDrawer(name));
    // A radius of 0 means that no tap area is set here.
    if (tapArea.radius > 0)
        drawer->setClickableArea(tapArea.centre, tapArea.radius);
    return drawer;
}

Level::TapArea Level::addTapArea(const std::string& name, Point centre, double radius)
{
    auto area = makePooled<Clickable>(name);
    area->setArea(centre, radius);
    return area;
}

Level::SwipeArea Level::addSwipeArea(
    const std::shared_ptr<SwipeTarget>& target, Direction direction, Point centre, double radius)
{
    auto area = makePooled<SwipeManager>(*target, direction);
    // The target gets a plain pointer, which does not keep the area alive.
    target->swipeManager = area.get();
    area->setArea(centre, radius);
    area->startUp();
    return area;
}

Level::DragObject Level::addDragObject(const std::string& name, Circle grabArea, Point goal)
{
    return makePooled<MouseFollowingObject>(name, grabArea, goal);
}

Level::MovingImage Level::addMovingImage(
    const std::string& name, Point start, Point speed, double limit, const NodePtr& layer)
{
    auto moving = std::make_shared<LoopedImage>(Data::requireImage(name), start, speed.x, limit, speed.y);
    moving->setName(name);
    layer->addChild(moving->image);
    // Made without the pool, so it is listed here for clearRoom to find.
    unpooled.push_back(moving);
    return moving;
}

// The returned pointer does not own the clip. It stays valid, even off its layer, for as long as
// pictures holds the clip.
platform::Clip* Level::addImage(const std::string& name, Point at, const NodePtr& layer)
{
    const ClipPtr clip = Data::requireImage(name, at);
    addNode(clip, layer);
    return clip.get();
}

// Hides the object and plays a picture once in its place. The caller keeps the returned clip and
// hands it to endStandIn, which swaps the two back; the hidden clip then stays in the room until
// clearRoom.
platform::Clip* Level::standIn(const Animated& object, const std::string& picture)
{
    object->image->visible = false;
    platform::Clip* clip = addImage(picture, {0, 0}, view().mainLayer);
    clip->playOnce();
    return clip;
}

void Level::endStandIn(const Animated& object, platform::Clip& picture)
{
    picture.visible = false;
    object->image->visible = true;
}

void Level::addRasterised(
    const std::string& name, Point at, const NodePtr& layer, platform::Colour ground, platform::Size size)
{
    const ClipPtr clip = Data::requireImage(name);
    // A width of 0 asks for the clip's own size, cut to whole units.
    if (size.width == 0)
        size = {int(clip->width()), int(clip->height())};
    // Most reach far off the screen; only what can be seen is worth the time and the memory.
    const Rect seen = Rect {0, 0, double(size.width), double(size.height)}.intersected(
        Rect {-at.x, -at.y, View::designWidth, View::designHeight}.grown(widestOverscan).roundedOut());
    const auto pixels = std::make_shared<platform::BitmapData>(
        platform::Size {int(seen.width), int(seen.height)}, view().pixelsPerUnit(), ground);
    pixels->draw(*clip, {-seen.x, -seen.y});
    // Has to follow the drawing, which still needs the clip's pixels.
    clip->forgetPixels();
    const auto bitmap = std::make_shared<platform::Bitmap>(pixels);
    bitmap->name = clip->name;
    bitmap->moveTo(at + Point {seen.x, seen.y});
    layer->addChild(bitmap);
    // Not owned like the rest: it is large, and deleteObjects is to free it.
    pictures.push_back(bitmap);
}

Node* Level::addNode(const NodePtr& node, const NodePtr& layer)
{
    layer->addChild(node);
    pictures.push_back(node);
    return node.get();
}

void Level::clearRoom()
{
    stopClicks();
    for (ObjectsPool* objects : {&pool, &unpooled}) {
        for (const auto& object : *objects)
            object->removeSelf();
    }
    // The exchange empties the member first; the old list lives until the loop ends and then lets
    // its nodes go.
    for (const NodePtr& picture : std::exchange(pictures, {}))
        picture->removeFromParent();
}

// Held only ever switches the hold on. Playing without it leaves an earlier hold in force until
// hold(object, false).
void Level::play(const Animated& object, std::string_view animation, unsigned traits)
{
    object->setAnimation(animation);
    if (traits & Held)
        hold(object);
}

void Level::play(const Animated& object, std::string_view animation, Action whenEnded)
{
    play(object, animation, Plain, std::move(whenEnded));
}

void Level::play(const Animated& object, std::string_view animation, unsigned traits, Action whenEnded)
{
    play(object, animation, traits);
    whenEnds(object, std::move(whenEnded));
}

} // namespace mox
