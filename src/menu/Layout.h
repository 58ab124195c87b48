#pragma once

#include "data/Data.h"
#include "menu/Menu.h"
#include "shell/Game.h"
#include "shell/View.h"
#include "sound/MainSoundManager.h"

namespace mox {

// Wide screens have menu art and places of their own.
template<typename T> T byLayout(T normal, T wide)
{
    return game().needsFrames ? wide : normal;
}

struct Place {
    Point here() const { return byLayout(normal, wide); }

    Point normal;
    Point wide = normal;
};

inline ClipPtr addPicture(std::string_view clip, Point at, const NodePtr& layer)
{
    ClipPtr picture = Data::builtInClip(clip, at);
    layer->addChild(picture);
    return picture;
}

// An animated object from a stand-alone description. It lives until the view is cleared.
inline AnimatablePtr addScenery(const Markup& description, const NodePtr& layer, std::optional<Point> wide = {})
{
    AnimatablePtr object = AnimatableObject::create(std::string(description.attribute("name")), false, &description);
    if (wide && game().needsFrames)
        object->image->moveTo(*wide);
    layer->addChild(object->image);
    return object;
}

} // namespace mox
