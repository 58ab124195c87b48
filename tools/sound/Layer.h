#pragma once

#include "sound/Track.h"

namespace studio {

// Mixes the layers that stand under a line. Inside a loop, a layer without a length of its own fills the whole loop.
Track mixLayers(const Line& parent, double loopLength = 0);

} // namespace studio
