/*
 * Carries reports from scene objects to the running level and takes each object down once.
 */
#include "scene/ITriggerItchy.h"

#include "shell/Game.h"
#include "utility/ExtMath.h"

#include "levels/ILevel.h"
#include <utility>

namespace mox {

void ITriggerItchy::report(bool byClick, bool thirdOption)
{
    // The copy keeps the level alive if the report replaces it. With no level the report is
    // dropped.
    if (const auto level = game().currLevel)
        level->pullTrigger(*this, byClick, thirdOption);
}

void ITriggerItchy::removeSelf()
{
    // Set before takeDown, so a removal that comes back here from inside it ends at once.
    if (std::exchange(gone, true))
        return;
    // Whatever held it may let go of it while it takes itself down.
    runtime().releaseLater(shared_from_this());
    takeDown();
}

void joinPool(std::shared_ptr<ITriggerItchy> object)
{
    game().currLevel->objectsPool().push_back(std::move(object));
}

bool Circle::surrounds(Point point) const
{
    return ExtMath::calculateDistance(point, centre) < radius;
}

bool Circle::touches(Point point) const
{
    return ExtMath::calculateDistance(point, centre) <= radius;
}

} // namespace mox
