// Must not compile: a handler is bound to the object, never to a name that may be misspelt.
#include "levels/Level.h"

namespace mox {

struct BindsByName : Level {
    void setBackground() override { }
    void setObjects() override
    {
        addAnimated("iron_5", Tappable);
        onTap("iron5", [] {});
    }
    void showMarkers() override { }
};

} // namespace mox
