/*
 * Plays sorted keys and switches forwards, with one track for each channel of each part. A track's
 * value is its base, or the running glide in place of it, plus the layers on top. Each call to at
 * begins what has become due, settles what has ended and then reads the values, so skipped moments
 * still leave their effect.
 */
#include "art/Performance.h"

namespace studio {

namespace {

// Stretching a motion leaves times a hair off the frames they were meant for.
constexpr double tolerance = 1e-6;

} // namespace

Posture Posture::atRest(const Rig& rig)
{
    Posture posture;
    for (const Part& part : rig.parts) {
        posture.values.push_back(part.rest);
        posture.looks.push_back(part.restLook);
    }
    return posture;
}

void Performance::Track::settle(double time)
{
    // Ended keys are read at their own end, not at the time asked for, so the result doesn't
    // depend on how far apart the calls are.
    if (glide && time + tolerance >= glide->span.end) {
        base = glide->valueAt(glide->span.end, glideFrom) + sunkDuringGlide;
        glide = nullptr;
    }
    std::erase_if(layers, [&](const Key* layer) {
        const bool done = time + tolerance >= layer->span.end;
        // While a glide runs, the base is due to be overwritten, so the sum is kept aside: a glide
        // to 10 with 3 sunk meanwhile settles at 13. Layers of other modes leave nothing behind.
        if (done && layer->mode == Key::Mode::Add)
            (glide ? sunkDuringGlide : base) += layer->valueAt(layer->span.end, 0);
        return done;
    });
}

void Performance::Track::begin(const Key& key)
{
    settle(key.span.start);
    if (key.mode != Key::Mode::To) {
        layers.push_back(&key);
        return;
    }
    // The new glide starts from where the old one stands: at 5 with 3 sunk, from 8. Layers still
    // running are left out, as valueAt adds them anyway.
    glideFrom = glide ? glide->valueAt(key.span.start, glideFrom) + sunkDuringGlide : base;
    glide = &key;
    sunkDuringGlide = 0;
}

double Performance::Track::valueAt(double time) const
{
    // A key may begin a hair early, within the tolerance, so it is never read before its start.
    double value = glide ? glide->valueAt(std::max(time, glide->span.start), glideFrom) + sunkDuringGlide : base;
    for (const Key* layer : layers)
        value += layer->valueAt(std::max(time, layer->span.start), 0);
    return value;
}

Performance::Performance(Choreography steps, const Posture& start)
    : choreography(std::move(steps))
    , posture(start)
{
    // Rounding makes starts a hair apart equal, and the stable sort then keeps their given order.
    // Tracks point into this list, so it must not change once playing begins.
    std::ranges::stable_sort(
        choreography.keys, {}, [](const Key& key) { return std::round(key.span.start / tolerance); });
    std::ranges::stable_sort(
        choreography.switches, {}, [](const Switch& each) { return std::round(each.time / tolerance); });
    for (const auto& channels : start.values) {
        auto& row = tracks.emplace_back();
        for (const double value : channels)
            row.push_back({value});
    }
}

Posture Performance::at(double time)
{
    const auto& keys = choreography.keys;
    const auto& switches = choreography.switches;
    for (; nextKey < keys.size() && keys[nextKey].span.start <= time + tolerance; ++nextKey)
        tracks[keys[nextKey].part][keys[nextKey].channel].begin(keys[nextKey]);
    for (; nextSwitch < switches.size() && switches[nextSwitch].time <= time + tolerance; ++nextSwitch)
        switches[nextSwitch].apply(posture.looks[switches[nextSwitch].part]);

    for (std::size_t part = 0; part < tracks.size(); ++part) {
        for (std::size_t channel = 0; channel < tracks[part].size(); ++channel) {
            tracks[part][channel].settle(time);
            posture.values[part][channel] = tracks[part][channel].valueAt(time);
        }
    }
    return posture;
}

} // namespace studio
