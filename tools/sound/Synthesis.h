#pragma once

#include "platform/Random.h"
#include "sound/Track.h"

namespace studio {

// The layers that are worked out from nothing. Each reads its own options from the line.
Samples tone(const Line&, double seconds);
Samples noise(const Line&, double seconds, platform::Random&);
Samples crackle(const Line&, double seconds, platform::Random&);
Samples strike(const Line&, platform::Random&);
Samples voice(const Line&, double seconds, platform::Random&);

} // namespace studio
