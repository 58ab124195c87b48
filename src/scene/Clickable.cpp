#include "scene/Clickable.h"

#include "shell/Game.h"
#include "shell/View.h"
#include "sound/MainSoundManager.h"

namespace mox {

Clickable::Clickable(std::string id)
    : ITriggerItchy(std::move(id))
{
    // On the display, not on the game: scenes rely on a swipe being judged before the tap that ends it.
    onRelease = runtime().stage->on(Pointer::Release, [this](PointerEvent&) {
        if (!sounds().menuSounds() && takes(view().pointer()))
            report(true);
    });
}

void Clickable::takeDown()
{
    onRelease.cancel();
    isClickable = false;
}

} // namespace mox
