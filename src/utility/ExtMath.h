#pragma once

#include "platform/Geometry.h"

namespace mox {

struct ExtMath {
    // From 1 to range.
    static int rngesus(int range);
    // The same, but never the given number, unless it is the only one.
    static int rngesusExclude(int range, int excludeNumber);
    static double calculateDistance(platform::Point first, platform::Point second) { return (first - second).length(); }
};

} // namespace mox
