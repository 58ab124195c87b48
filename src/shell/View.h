#pragma once

#include "shell/Platform.h"

namespace mox {

class AnimatableObject;

// The 1366 x 768 design space, fitted to the screen, and the clock that steps the animated objects on it.
class View : public Node {
public:
    static constexpr int designWidth = 1366;
    static constexpr int designHeight = 768;
    static constexpr int wideMenuWidth = 1762;
    static constexpr int animationStep = 33;

    void startUp();
    void normalizeView();
    void setMenuOffsets();
    void render(int dt);
    // Fresh, empty layers. Pointers to the old ones must not be kept.
    void clearIt();

    // In design units.
    Point pointer() const { return globalToLocal(runtime().stage->pointer()); }
    // Real pixels for each design unit: how sharp a bitmap has to be.
    double pixelsPerUnit() const { return standScale * runtime().host.pixelDensity(); }

    // Bottom to top. The fore layer takes no pointer input unless a scene switches it on.
    NodePtr backLayer, preLayer, mainLayer, specLayer, foreLayer, uiLayer;
    NodePtr frameLayer; // The letterbox bars: above the view, in screen pixels.

    double standScale = 1;
    std::vector<std::shared_ptr<AnimatableObject>> animatableVector;
    platform::Signal<const AnimatableObject&> animationEnded;

private:
    int currDelay = 0;
};

} // namespace mox
