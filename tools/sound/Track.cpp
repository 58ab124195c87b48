/*
 * Edits stereo sound held as two sides of equal length, and supplies the moving values and the
 * filter that layers are built with. Edits that change the length treat both sides alike, because
 * size() looks at the first side only. A glide is read by progress and keeps no place of its own,
 * whereas a filter must be tuned, then stepped once for each sample in order.
 */
#include "sound/Track.h"

#include <algorithm>

namespace studio {

float Track::peak() const
{
    float highest = 0;
    for (const Samples& side : sides) {
        for (const float sample : side)
            highest = std::max(highest, std::abs(sample));
    }
    return highest;
}

void Track::resize(std::size_t length)
{
    for (Samples& side : sides)
        side.resize(length);
}

void Track::mixIn(const Track& other, std::size_t at, double gain)
{
    // Grows first, with silence, so the other track always fits; it never shortens this one.
    resize(std::max(size(), at + other.size()));
    for (std::size_t side = 0; side < sides.size(); ++side) {
        for (std::size_t i = 0; i < other.size(); ++i)
            sides[side][at + i] += other.sides[side][i] * float(gain);
    }
}

void Track::amplify(double gain)
{
    shape([gain](std::size_t) { return gain; });
}

Track Track::atSpeed(double speed) const
{
    Track result;
    for (std::size_t side = 0; side < sides.size(); ++side) {
        // Stops while a right-hand neighbour still exists to blend with: 5 samples at speed 2 give
        // places 0 and 2. The speed must be above 0 for the loop to end.
        for (std::size_t i = 0; double(i) * speed + 1 < double(size()); ++i) {
            const double place = double(i) * speed;
            const auto before = std::size_t(place);
            result.sides[side].push_back(
                std::lerp(sides[side][before], sides[side][before + 1], float(place - double(before))));
        }
    }
    return result;
}

void Track::wrapTo(std::size_t length)
{
    for (Samples& side : sides) {
        // The remainder lets a tail longer than the loop go round several times: with a length of
        // 100, sample 250 lands on 50.
        for (std::size_t i = length; i < side.size(); ++i)
            side[i % length] += side[i];
    }
    resize(length);
}

void Track::trimSilentTail()
{
    // 60 dB under the peak. A silent track has a floor of 0 and is trimmed to nothing.
    const float floor = peak() * 0.001F;
    std::size_t length = size();
    while (length > 0 && std::max(std::abs(sides[0][length - 1]), std::abs(sides[1][length - 1])) <= floor)
        --length;
    resize(length);
}

std::vector<std::int16_t> Track::interleaved() const
{
    std::vector<std::int16_t> samples(size() * 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::int16_t(std::lround(std::clamp(sides[i % 2][i / 2], -1.0F, 1.0F) * INT16_MAX));
    return samples;
}

Glide::Glide(const Line& line, std::string_view option, std::string_view fallback)
    : stops(numbersAt(line.where, line.text(option, fallback), '>'))
{
}

double Glide::at(double progress) const
{
    // Needs at least one stop, and a single one gives a constant. With three, progress 0.75 is
    // place 1.5, midway between the last two; at 1 there is no next stop, hence the min below.
    const double place = std::clamp(progress, 0.0, 1.0) * double(stops.size() - 1);
    const auto before = std::size_t(place);
    const double u = place - double(before);
    // Halfway between straight and S-shaped: no corner at a stop, and no dwelling on it either.
    return std::lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)], (u + u * u * (3 - 2 * u)) / 2);
}

void Filter::tune(double frequency, double resonance)
{
    // The clamp stays below half the sample rate, where the tangent runs off to infinity. The
    // filter's memory is left alone, so it can be retuned between samples.
    g = std::tan(std::numbers::pi * std::clamp(frequency, 10.0, 0.45 * sampleRate) / sampleRate);
    k = 1 / std::max(resonance, 0.1);
}

Filter::Outputs Filter::step(double input)
{
    const double high = (input - (k + g) * first - second) / (1 + g * (k + g));
    const double band = g * high + first;
    const double low = g * band + second;
    // The memory is updated last, because band and low are worked out from its old values. Scaling
    // band by k keeps its peak at 1 whatever the resonance.
    first = g * high + band;
    second = g * band + low;
    return {low, band * k, high};
}

} // namespace studio
