#pragma once

#include "common/SourceError.h"

#include <string>

namespace studio {

// The game's icon for its window: the drawing, `side` pixels square, as a 32-bit bitmap with straight alpha, the one
// picture format that SDL reads on its own.
std::string windowIcon(const Path& drawing, int side);

} // namespace studio
