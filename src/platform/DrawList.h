#pragma once

#include "platform/Image.h"

#include <optional>

namespace platform {

// All that a host ever draws: part of an image, or a plain colour, under a matrix.
struct Quad {
    const Image* image = nullptr;
    std::uint64_t imageStamp = 0;
    Rect source; // In the image's pixels. The matrix maps from its top-left corner.
    Matrix matrix;
    float alpha = 1;
    Colour colour = white; // Used when there is no image.
    std::optional<Matrix> crop = {}; // Only what lies in this image of the unit square shows.

    Rect localRect() const { return {0, 0, source.width, source.height}; }
    bool operator==(const Quad&) const = default;
};

using DrawList = std::vector<Quad>;

} // namespace platform
