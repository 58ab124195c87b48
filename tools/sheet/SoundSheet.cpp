#include "sheet/Page.h"
#include "sheet/Sheets.h"

#include <complex>
#include <iostream>

namespace studio {

namespace {

using Spectrum = std::vector<std::complex<double>>;

constexpr platform::Size cell {440, 170};
constexpr int waveHeight = 40;
constexpr std::size_t windowSize = 1024;

Spectrum transform(const Spectrum& signal)
{
    const std::size_t half = signal.size() / 2;
    if (half == 0)
        return signal;
    std::array<Spectrum, 2> parts;
    for (std::size_t i = 0; i < signal.size(); ++i)
        parts[i % 2].push_back(signal[i]);
    const Spectrum even = transform(parts[0]);
    const Spectrum odd = transform(parts[1]);
    Spectrum result(signal.size());
    for (std::size_t k = 0; k < half; ++k) {
        const auto turned = std::polar(1.0, -std::numbers::pi * double(k) / double(half)) * odd[k];
        result[k] = even[k] + turned;
        result[k + half] = even[k] - turned;
    }
    return result;
}

platform::Colour heat(double level)
{
    const auto channel = [&](double from) { return platform::Colour(std::clamp(level * 3 - from, 0.0, 1.0) * 255); };
    return platform::black | channel(0.3) << 16 | channel(1.3) << 8 | std::max(channel(2.2), channel(0) / 3);
}

// Time to the right, 60 Hz to 16 kHz upwards in octaves, and the wave's outline underneath.
Image spectrogram(const Track& track)
{
    Image picture(cell, platform::black);
    auto& pixels = picture.editPixels();
    const int rows = cell.height - waveHeight;
    for (int x = 0; x < cell.width; ++x) {
        const std::size_t start = track.size() * x / cell.width;
        Spectrum window(windowSize);
        for (std::size_t i = 0; i < windowSize; ++i) {
            if (const std::size_t at = start + i - windowSize / 2; at < track.size())
                window[i]
                    = (track.sides[0][at] + track.sides[1][at]) * (1 - std::cos(fullTurn * double(i) / windowSize));
        }
        const Spectrum spectrum = transform(window);
        for (int y = 0; y < rows; ++y) {
            const double frequency = 16000 * std::pow(60 / 16000.0, double(y) / rows);
            const double decibels = 20
                * std::log10(std::abs(spectrum[std::size_t(frequency * windowSize / sampleRate)]) / windowSize + 1e-9);
            pixels[y * cell.width + x] = heat((decibels + 80) / 72);
        }
        float peak = 0;
        for (std::size_t i = start; i < track.size() * (x + 1) / cell.width; ++i)
            peak = std::max(peak, std::abs(track.sides[0][i]));
        for (int y = 0; y < int(peak * waveHeight); ++y)
            pixels[(cell.height - 1 - y) * cell.width + x] = 0xff8fc7b8;
    }
    return picture;
}

} // namespace

void writeSoundSheet(const BakedSounds& baked, const Path& file)
{
    Page page("sounds", cell, int(baked.sounds.size()), 4);
    for (const MasteredSound& sound : baked.sounds) {
        const std::string caption = sound.id + ": " + sound.kind + ", " + formatNumber(sound.track.seconds(), 3)
            + " s, " + formatNumber(sound.loudness, 3) + " LUFS";
        page.add(spectrogram(sound.track), caption);
        std::cout << caption << '\n';
    }
    std::filesystem::create_directories(file.parent_path());
    page.save(file);
}

} // namespace studio
