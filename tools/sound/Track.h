#pragma once

#include "common/Outline.h"
#include "platform/SoundFile.h"

#include <array>
#include <cmath>
#include <numbers>

namespace studio {

using platform::sampleRate;
using Samples = std::vector<float>;

constexpr double fullTurn = 2 * std::numbers::pi;

inline std::size_t samplesIn(double seconds)
{
    return std::size_t(std::llround(std::max(0.0, seconds) * sampleRate));
}

inline double secondsOf(std::size_t samples)
{
    return double(samples) / sampleRate;
}

inline double fromDecibels(double decibels)
{
    return std::pow(10, decibels / 20);
}

struct Track {
    static Track mono(const Samples& samples) { return {{samples, samples}}; }

    std::size_t size() const { return sides[0].size(); }
    double seconds() const { return secondsOf(size()); }
    float peak() const;
    void resize(std::size_t);
    void mixIn(const Track&, std::size_t at, double gain = 1);
    void amplify(double gain);
    Track atSpeed(double speed) const;
    // Folds what rings on past the end back onto the start, so that the loop has no seam.
    void wrapTo(std::size_t length);
    void trimSilentTail();
    std::vector<std::int16_t> interleaved() const;

    template<typename GainAt> void shape(GainAt gainAt)
    {
        for (std::size_t i = 0; i < size(); ++i) {
            const auto gain = float(gainAt(i));
            sides[0][i] *= gain;
            sides[1][i] *= gain;
        }
    }

    std::array<Samples, 2> sides;
};

// Runs a filter of one sample in, one out over a side. A loop is heard going round, so it is run round twice and the
// second round kept: its wrap is then no edge.
template<typename Step> Samples filtered(const Samples& side, bool loops, Step step)
{
    Samples out(side.size());
    for (int round = loops ? 0 : 1; round < 2; ++round) {
        for (std::size_t i = 0; i < side.size(); ++i)
            out[i] = float(step(side[i]));
    }
    return out;
}

// "400>900>300": a value that passes evenly through its stops over the length of a layer.
class Glide {
public:
    Glide(const Line&, std::string_view option, std::string_view fallback);
    explicit Glide(std::vector<double> values)
        : stops(std::move(values))
    {
    }

    double at(double progress) const;
    // The same glide with each stop moved by up to `semitones`, as no two calls of one creature take one course.
    template<typename Draw> Glide varied(double semitones, Draw draw) const
    {
        Glide other = *this;
        for (double& stop : other.stops)
            stop *= std::exp2(draw(-semitones, semitones) / 12);
        return other;
    }

private:
    std::vector<double> stops;
};

// A resonant two-pole filter that stays stable while its frequency sweeps.
class Filter {
public:
    struct Outputs {
        double low, band, high;
    };

    void tune(double frequency, double resonance);
    Outputs step(double input);

private:
    double g = 0, k = 1, first = 0, second = 0;
};

} // namespace studio
