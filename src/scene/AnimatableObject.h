#pragma once

#include "scene/ITriggerItchy.h"

namespace mox {

// A clip that is placed from its description and stepped through the description's named frame ranges.
class AnimatableObject : public SwipeTarget {
public:
    // From the running scene's description, and then pooled; or from a stand-alone one. The caller adds the image to a
    // layer.
    static std::shared_ptr<AnimatableObject> create(
        const std::string& name, bool isClickable = false, const Markup* specXml = nullptr);
    AnimatableObject(const std::string& name, const Markup& record);

    // Does nothing if that is the current animation already, unless goThrough is set.
    void setAnimation(std::string_view type);
    void updateAnimation(int frames);
    void activateRandomIdle(int interval = 3500);

    bool isClickable() const { return bool(onClick); }
    void setClickable(bool);
    void deactivate() override { setClickable(false); }

    const ClipPtr image;
    std::string currAnimationType;
    int currFrame = 1;
    int animStart = 0;
    int animEnd = 0;
    bool isAnimated = true;
    bool isLooped = true;

    int currSetNumber = 1; // 1 means "idle" and "clicked", any other "idle2" and "clicked2".
    bool holdAnimationEnd = false; // An animation that ends stays on its last frame, and does not return to idle.
    bool oneClickAtTime = true; // Taps are swallowed while "clicked" is the current animation.
    bool goThrough = false; // Setting the current animation restarts it, and no tap is swallowed.
    bool clickTriggerCocked = false; // Taps are reported. Stays set.
    bool animationTriggerCocked = false; // The next end of an animation is reported. Cleared then.

private:
    void takeDown() override;
    void tap();
    void endAnimation();
    void playRandomIdle();

    const Markup* description; // Nothing once the object is removed.
    bool hasIdleAnimaton = false;
    int idleDelay = 0;
    int currIdleDelay = 0;
    Subscription onClick;
};

using AnimatablePtr = std::shared_ptr<AnimatableObject>;

} // namespace mox
