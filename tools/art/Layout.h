#pragma once

#include "art/Performance.h"

namespace studio {

// One drawing, or one inner clip, somewhere on the stage.
struct Placed {
    const Drawing* drawing = nullptr;
    std::string innerClip;
    Matrix matrix;
    float alpha = 1;
    Tint tint;
    double detail = 1;
    bool takesHits = true;
    std::optional<Matrix> crop;

    bool operator==(const Placed&) const = default;
};

// Bottom to top.
using Picture = std::vector<Placed>;

// Works a posture out into stage coordinates: dials, pins, hoses and the drawing order.
Picture layOut(const Rig&, Posture, Drawings&);

} // namespace studio
