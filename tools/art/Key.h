#pragma once

#include "art/Rig.h"

namespace studio {

enum class Easing { Smooth, Linear, In, Out, Back, Anticipate, Bounce, Elastic, Step, Flow };

Easing easingAt(const Where&, std::string_view name);

// In frames from the start of an animation.
struct Span {
    double start = 0;
    double end = 0;

    double length() const { return end - start; }
    double at(double share) const { return start + length() * share; }
};

// One channel of one part on the move.
struct Key {
    enum class Mode {
        To, // Through the stops, from wherever the channel is.
        Add, // The same, on top of everything else; the last stop stays added.
        Wave, // Swings about the value by the one stop.
        Hop, // A parabola as high as the one stop.
    };
    enum class Fade { None, Out, Both };

    double valueAt(double time, double valueAtStart) const;

    Span span;
    int part = 0;
    int channel = 0;
    Mode mode = Mode::To;
    std::vector<double> stops;
    std::optional<double> from = {};
    Easing easing = Easing::Smooth;
    double repeat = 1;
    double phase = 0;
    Fade fade = Fade::None;
};

struct Switch {
    double time = 0;
    int part = 0;
    std::string property;
    std::function<void(Look&)> apply;
};

// Everything that happens in one animation, with poses, motions and effects spelled out.
struct Choreography {
    std::vector<Key> keys;
    std::vector<Switch> switches;
    std::vector<double> cuts; // Times at which the view changes on purpose. For the sheets only.
};

} // namespace studio
