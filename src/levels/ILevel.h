#pragma once

#include "scene/SwipeManager.h"

namespace mox {

// What the shell and the scene objects ask of a scene script, or of the tutorial.
class ILevel {
public:
    virtual ~ILevel() = default;

    // Once, when the scene's art and sounds have loaded.
    virtual void setUp() = 0;
    // Once, right after the shell has started the scene's sounds.
    virtual void soundsStarted() { }
    // byClick: the player acted, rather than something ended. thirdOption: now open, swiped, or on the goal.
    virtual void pullTrigger(ITriggerItchy& obj, bool byClick, bool thirdOption) = 0;
    // A completed swipe.
    virtual void swiped(SwipeManager& area) { pullTrigger(area.reporter(), true, true); }
    virtual const Markup& levelXML() const = 0;
    virtual ObjectsPool& objectsPool() = 0;
    virtual void makeUI() { }
    virtual void showHint() = 0;
    // Takes down all that the scene has built. A scene may call this itself, and then build anew.
    virtual void deleteObjects() = 0;
    // The player is gone: deleteObjects, for the last time.
    virtual void leave() { deleteObjects(); }
};

} // namespace mox
