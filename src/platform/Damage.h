#pragma once

#include "platform/DrawList.h"

namespace platform {

// The pixels that a quad may touch: its box, with a pixel more on each side for the smoothing of its edges.
Rect footprintOf(const Quad&);

// Rectangles of whole pixels within the area, outside which the two pictures are the same pixel for pixel: none when
// the lists are equal, a few (which may overlap) otherwise, or the whole area when most of it changed.
std::vector<Rect> damageBetween(const DrawList& before, const DrawList& after, const Rect& area);

} // namespace platform
