/*
 * Draws every sound of a baked folder as a spectrogram over its waveform, puts the pictures on one
 * captioned page and prints the measurements as a tab-separated table. Picture and listening
 * figures come from the stored form of a sound, so they show what encoding did to it; its length
 * and first loudness figure come from the mastered track. A sound with a fault is marked and still
 * drawn, because nothing here throws on one.
 */
#include "common/Files.h"
#include "sheet/Page.h"
#include "sheet/Sheets.h"

#include "sound/Spectrum.h"

#include <algorithm>
#include <iostream>

namespace studio {

namespace {

constexpr platform::Size cell {440, 170};
constexpr int waveHeight = 40;
constexpr std::size_t windowSize = 1024;

// Maps a level of 0 to 1 onto a ramp from dark to bright. The channel at bit 16 climbs between
// levels 0.1 and 0.43, the one at bit 8 between 0.43 and 0.77, and the lowest from 0.73 on. A
// third of a faster ramp keeps the lowest channel from being black at faint levels. Values outside
// the range are clamped.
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
        Spectrum spectrum(windowSize);
        for (std::size_t i = 0; i < windowSize; ++i) {
            // The window is centred on the column's start. Before the track's beginning the
            // unsigned index wraps round to a huge number, so this one test leaves both ends at
            // zero.
            if (const std::size_t at = start + i - windowSize / 2; at < track.size())
                spectrum[i]
                    = (track.sides[0][at] + track.sides[1][at]) * (1 - std::cos(fullTurn * double(i) / windowSize));
        }
        transform(spectrum);
        for (int y = 0; y < rows; ++y) {
            // Equal steps down the picture are equal ratios: row 0 is 16 kHz, and row 65 of 130 is
            // about 980 Hz, the geometric mean of the two limits.
            const double frequency = 16000 * std::pow(60 / 16000.0, double(y) / rows);
            // The tiny addend turns an empty bin into -180 dB instead of the logarithm of zero.
            // Then -80 dB maps to level 0 and -8 dB to level 1.
            const double decibels = 20
                * std::log10(std::abs(spectrum[std::size_t(frequency * windowSize / sampleRate)]) / windowSize + 1e-9);
            pixels[y * cell.width + x] = heat((decibels + 80) / 72);
        }
        float peak = 0;
        // Ends where the next column starts, so no sample falls between two columns.
        for (std::size_t i = start; i < track.size() * (x + 1) / cell.width; ++i)
            peak = std::max(peak, std::abs(track.sides[0][i]));
        for (int y = 0; y < int(peak * waveHeight); ++y)
            pixels[(cell.height - 1 - y) * cell.width + x] = 0xff8fc7b8;
    }
    return picture;
}

} // namespace

void writeSoundSheet(const BakedSounds& baked, const std::string& folder, const Path& file, const Path& bakeScratch)
{
    // The lines of all the fingerprint files are simply joined; nearestOf passes over those of
    // this folder itself.
    std::string otherFolders;
    for (const Path& prints : filesIn(bakeScratch, ".prints"))
        otherFolders += readSource(prints);
    Page page("sounds", cell, int(baked.sounds.size()), 4, 3);
    std::cout << "sound\tkind\ts\tlevel\tLUFS\tdBTP\tDC\tcorrelation\tseam jump\thole\tclick\tnearest\n";
    // `sounds` and `stored` run in step, so one index serves both.
    for (std::size_t i = 0; i < baked.sounds.size(); ++i) {
        const MasteredSound& sound = baked.sounds[i];
        const Listening& heard = baked.stored[i].listening;
        const Neighbour near = nearestOf(heard, folder, otherFolders);
        const std::string nearest = near.id.empty()
            ? "-"
            : near.folder + " " + inQuotes(near.id) + " " + formatNumber(near.distance, 2) + " dB";
        const auto fault = faultOf(heard);
        page.add(spectrogram(baked.stored[i].heard),
            sound.id + ": " + sound.kind + ", " + formatNumber(sound.track.seconds(), 3) + " s\n" + summary(heard)
                + "\nnearest " + nearest + (fault ? "; REFUSED" : ""));
        const auto figure = [](double value, int digits) { return "\t" + formatNumber(value, digits); };
        std::cout << sound.id << '\t' << sound.kind << figure(sound.track.seconds(), 3) << figure(sound.loudness, 3)
                  << figure(heard.loudness, 3) << figure(heard.truePeak, 2) << figure(std::max(heard.dc, -99.0), 2)
                  << figure(heard.correlation, 2);
        // A sound without a seam leaves three empty columns, so that the nearest neighbour stays
        // under its heading.
        if (heard.seam)
            std::cout << figure(heard.seam->jump, 2) << figure(heard.seam->hole, 2) << figure(heard.seam->click, 2);
        else
            std::cout << "\t\t\t";
        std::cout << '\t' << nearest << (fault ? "\t" + *fault : "") << '\n';
    }
    std::filesystem::create_directories(file.parent_path());
    page.save(file);
}

} // namespace studio
