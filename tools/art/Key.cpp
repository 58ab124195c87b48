/*
 * Works out the value of one key at a given time. Time becomes progress through the span, then a
 * position u within the current repeat, and the mode or the stops and easing turn u into a value.
 */
#include "art/Key.h"

namespace studio {

namespace {

using std::numbers::pi;

// Starts at 0 and ends at 1 but passes beyond it on the way: halfway it is already 1.125.
double overshoot(double u)
{
    constexpr double strength = 2.0;
    return 1 + (strength + 1) * std::pow(u - 1, 3) + strength * std::pow(u - 1, 2);
}

// A fall, and three bounces each a quarter as high as the last.
double bounce(double u)
{
    // The fall lasts 1 and the hops 1, 1/2 and 1/4, together 2.75, so the last one lands just as u
    // reaches 1.
    const double t = u * 2.75;
    const auto hop = [t](double middle, double height) { return 1 - height + (t - middle) * (t - middle); };
    return t < 1 ? t * t : t < 2 ? hop(1.5, 1 / 4.0) : t < 2.5 ? hop(2.25, 1 / 16.0) : hop(2.625, 1 / 64.0);
}

double ease(Easing easing, double u)
{
    switch (easing) {
    case Easing::Smooth: return (1 - std::cos(u * pi)) / 2;
    case Easing::In: return u * u;
    case Easing::Out: return 1 - std::pow(1 - u, 2);
    case Easing::Back: return overshoot(u);
    case Easing::Anticipate: return 1 - overshoot(1 - u);
    case Easing::Bounce: return bounce(u);
    case Easing::Elastic: return 1 - std::pow(1 - u, 3) * std::cos(u * pi * 5.5);
    case Easing::Step: return 1;
    case Easing::Linear:
    case Easing::Flow: break;
    }
    return u;
}

double catmullRom(double before, double a, double b, double after, double u)
{
    // Passes through a at 0 and b at 1; the outer two only shape the slopes.
    return a + u * ((b - before) + u * ((2 * before - 5 * a + 4 * b - after) + u * (3 * (a - b) + after - before))) / 2;
}

} // namespace

Easing easingAt(const Where& where, std::string_view name)
{
    static const std::map<std::string_view, Easing> easings {{"smooth", Easing::Smooth}, {"linear", Easing::Linear},
        {"in", Easing::In}, {"out", Easing::Out}, {"back", Easing::Back}, {"anticipate", Easing::Anticipate},
        {"bounce", Easing::Bounce}, {"elastic", Easing::Elastic}, {"step", Easing::Step}, {"flow", Easing::Flow}};
    if (!easings.contains(name))
        throw SourceError(where, "unknown ease " + inQuotes(name));
    return easings.at(name);
}

double Key::valueAt(double time, double valueAtStart) const
{
    const double progress = time >= span.end ? 1 : (time - span.start) / span.length();
    const double cycles = progress * repeat + phase;
    // With repeat 2, the middle starts over at 0, but the end counts as 1, so the key finishes on
    // its last stop.
    const double u = progress == 1 && cycles == std::floor(cycles) ? 1 : cycles - std::floor(cycles);

    if (mode == Mode::Hop)
        return -4 * stops[0] * u * (1 - u);
    if (mode == Mode::Wave) {
        const double swell = fade == Fade::Out ? 1 - progress : fade == Fade::Both ? std::sin(progress * pi) : 1;
        return stops[0] * swell * std::sin(2 * pi * cycles);
    }

    const int count = int(stops.size());
    // Stop 0 is the starting value and the listed stops count from 1. Clamping serves Flow, which
    // asks for neighbours beyond both ends.
    const auto stop = [&](int i) { return i <= 0 ? from.value_or(valueAtStart) : stops[std::min(i, count) - 1]; };
    // With two stops, u = 0.75 is halfway along leg 1. The cap keeps u = 1 on the last leg.
    const int leg = std::min(int(u * count), count - 1);
    const double within = u * count - leg;
    if (easing == Easing::Flow)
        return catmullRom(stop(leg - 1), stop(leg), stop(leg + 1), stop(leg + 2), within);
    return std::lerp(stop(leg), stop(leg + 1), ease(easing, within));
}

} // namespace studio
