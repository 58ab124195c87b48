/*
 * Fits the design space to the screen and steps the animated objects by the clock. Start-up builds
 * the layers first, then takes the screen's measure; the scale found there also serves
 * setMenuOffsets. Between scenes clearIt empties everything, while scale and offsets stay.
 */
#include "shell/View.h"

#include "scene/AnimatableObject.h"
#include "shell/Game.h"

#include <utility>

namespace mox {

namespace {

constexpr double wideRatio = 0.55;
constexpr double tallRatio = 0.65;
constexpr int longestTick = 1000;

double heightOverWidth(platform::Size screen)
{
    return double(screen.height) / screen.width;
}

void renew(NodePtr& layer)
{
    if (layer)
        layer->removeFromParent();
    // Kept to the end of the frame, so that the next screen finds the atlas pages it shares with this one.
    runtime().releaseLater(std::exchange(layer, std::make_shared<Node>()));
}

} // namespace

void View::startUp()
{
    clearIt();
    normalizeView();
}

void View::normalizeView()
{
    if (!runtime().stage->contains(*this))
        return;
    const platform::Size screen = runtime().stage->size();
    // Both flags are only ever switched on here, so a later resize does not take them back.
    game().needsFrames |= heightOverWidth(screen) <= wideRatio;
    game().threeQuarters |= heightOverWidth(screen) >= tallRatio;
    if (game().threeQuarters) {
        standScale = double(screen.width) / designWidth;
        y = (screen.height - designHeight * standScale) / 2;
    } else {
        // Height decides, so the sides may be cut: 1024 x 600 gives a scale of 0.78, a width of
        // 1067 and an x of about -22.
        standScale = double(screen.height) / designHeight;
        x = (screen.width - designWidth * standScale) / 2;
    }
    setScale(standScale);
    game().addHorizontalFrames();
}

void View::setMenuOffsets()
{
    const platform::Size screen = runtime().stage->size();
    if (heightOverWidth(screen) > wideRatio || game().inScene())
        return;
    game().needsFrames = true;
    x = (screen.width - wideMenuWidth * standScale) / 2;
}

void View::render(int dt)
{
    if (dt > longestTick)
        return;
    // The remainder is carried over: 70 ms make two steps of 33 and leave 4 for the next tick.
    currDelay += dt;
    const int steps = currDelay / animationStep;
    currDelay -= steps * animationStep;
    // By position, because a report may add objects or take them out.
    for (std::size_t i = 0; i < animatableVector.size(); ++i) // NOLINT(modernize-loop-convert)
        animatableVector[i]->updateAnimation(steps);
}

void View::clearIt()
{
    // Ends only because removeSelf takes the object out of this vector.
    while (!animatableVector.empty())
        animatableVector.back()->removeSelf();
    for (NodePtr* layer : {&backLayer, &preLayer, &mainLayer, &specLayer, &foreLayer, &uiLayer}) {
        renew(*layer);
        addChild(*layer);
    }
    foreLayer->pointerEnabled = false;
    renew(frameLayer);
    game().addChildAt(frameLayer, 1);
    game().addHorizontalFrames();
}

} // namespace mox
