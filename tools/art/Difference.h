#pragma once

#include "platform/Image.h"

#include <vector>

namespace studio {

// One place where a picture differs from the one before by more than a small movement of what was there.
struct Change {
    enum class Kind { Jump, Grows, Shrinks, NewDesign, Appears, Vanishes };

    Kind kind = Kind::NewDesign;
    platform::Rect box; // Round what changed, in pixels of the pictures.
    double area = 0; // Pixels that no small movement explains.
    double figure = 0; // How far a jump went, in pixels; for a change of size, by what factor.
};

// For two pictures of the same size and place, drawn on nothing: the worst first. Smooth motion of up to about a
// dozen pixels a frame, fades, and small things go unmentioned.
std::vector<Change> compare(const platform::Image& before, const platform::Image& after);

const char* nameOf(Change::Kind);

// Whether two premultiplied pixels look different, rather than a little faded or tinted.
bool differ(platform::Colour, platform::Colour);

} // namespace studio
