/*
 * Reduces a stereo sound to numbers that can be compared with another sound's. Windows cut from
 * the track, both sides summed, go through an in-place FFT. The power of their bins is added up
 * into bands, and the bands of neighbouring windows into the cells of a grid, in decibels. Nothing
 * is kept between calls.
 */
#include "sound/Spectrum.h"

#include <algorithm>

namespace studio {

void transform(Spectrum& values)
{
    const std::size_t size = values.size();
    // Bit reversal puts the values in the order the merging below needs. j counts along with i but
    // carries from the top bit down: for 8 values, i = 1, 2, 3 meets j = 4, 2, 6. Swapping only
    // when i < j keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(values[i], values[j]);
    }
    for (std::size_t length = 2; length <= size; length <<= 1) {
        const auto turn = std::polar(1.0, -fullTurn / double(length));
        for (std::size_t start = 0; start < size; start += length) {
            std::complex<double> factor = 1;
            for (std::size_t k = 0; k < length / 2; ++k, factor *= turn) {
                const auto even = values[start + k];
                const auto odd = values[start + k + length / 2] * factor;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
            }
        }
    }
}

std::vector<double> bandEnergies(const Track& track, std::ptrdiff_t centre, std::size_t size, int bands)
{
    Spectrum window(size);
    for (std::size_t i = 0; i < size; ++i) {
        // A position before the track's start wraps to a huge unsigned number, so one comparison
        // rejects both ends and leaves silence there.
        if (const auto at = std::size_t(centre + std::ptrdiff_t(i) - std::ptrdiff_t(size / 2)); at < track.size())
            window[i] = (track.sides[0][at] + track.sides[1][at]) * (1 - std::cos(fullTurn * double(i) / double(size)));
    }
    transform(window);
    std::vector<double> energies(std::size_t(bands), 0);
    const double binWidth = double(sampleRate) / double(size);
    for (int band = 0; band < bands; ++band) {
        const double low = 60 * std::pow(16000 / 60.0, double(band) / bands);
        const double high = 60 * std::pow(16000 / 60.0, double(band + 1) / bands);
        const auto first = std::size_t(low / binWidth);
        // A low band can be narrower than a bin; it still gets one, perhaps shared with its
        // neighbour.
        const auto last = std::max(first + 1, std::size_t(high / binWidth));
        for (std::size_t bin = first; bin < last && bin < size / 2; ++bin)
            energies[std::size_t(band)] += std::norm(window[bin]);
    }
    return energies;
}

std::vector<float> signatureOf(const Track& track)
{
    constexpr int times = 16, bands = 20, framesInEach = 4;
    constexpr std::size_t frameSize = 2048;
    std::vector<float> cells;
    for (int time = 0; time < times; ++time) {
        std::vector<double> sum(bands, 0);
        for (int frame = 0; frame < framesInEach; ++frame) {
            const double place = (time + (frame + 0.5) / framesInEach) / times;
            const auto energies = bandEnergies(track, std::ptrdiff_t(place * double(track.size())), frameSize, bands);
            std::ranges::transform(sum, energies, sum.begin(), std::plus<>());
        }
        for (const double energy : sum)
            cells.push_back(float(10 * std::log10(energy + 1e-12)));
    }
    // The loudest cell becomes 0 and none falls under -60; pure silence, -120 dB throughout, comes
    // out as all zeros.
    const float loudest = std::ranges::max(cells);
    for (float& cell : cells)
        cell = std::max(cell - loudest, -60.0F);
    return cells;
}

} // namespace studio
