#include "sound/Mastering.h"

#include "sound/Layer.h"
#include "sound/Listening.h"
#include "sound/Sampler.h"

#include <algorithm>
#include <lame/lame.h>
#include <memory>
#include <mutex>
#include <numeric>

namespace studio {

namespace {

constexpr double leadIn = 0.04;
constexpr double ceiling = 0.7; // Leaves room for the encoder's ripple and for several sounds at once.
constexpr double mostLimiting = 4; // Beyond 12 dB a hit would lose its snap; it stays quieter instead.
// What a coder needs on either side of a loop's edge to code it as the middle of the sound that it is.
constexpr std::size_t wrapPadding = 1152;

double targetLoudness(std::string_view kind)
{
    return kind == "effect" ? -14 : kind == "music" ? -18 : -24;
}

// Weighted as the ear weighs: the lowest octaves count less, and everything above 1.5 kHz 4 dB more.
double loudnessOf(const Track& track, std::size_t window)
{
    std::vector<double> energy(std::max(track.size(), window) + 1);
    for (const Samples& side : track.sides) {
        Filter rumble, presence;
        rumble.tune(38, 0.5);
        presence.tune(1682, 0.707);
        for (std::size_t i = 0; i < side.size(); ++i) {
            const auto [low, band, high] = presence.step(rumble.step(side[i]).high);
            energy[i + 1] += std::pow(low + 1.26 * band + 1.585 * high, 2);
        }
    }
    double loudest = 0;
    for (std::size_t i = 1; i < energy.size(); ++i) {
        energy[i] += energy[i - 1];
        if (i >= window)
            loudest = std::max(loudest, energy[i] - energy[i - window]);
    }
    return -0.691 + 10 * std::log10(loudest / double(window) + 1e-20);
}

// A pad or a bass may leave the middle line, and the mixer cuts a sound without a fade: that would thump.
void blockDc(Track& track, bool loops)
{
    for (Samples& side : track.sides) {
        Filter rumble;
        rumble.tune(12, 0.6);
        side = filtered(side, loops, [&](double sample) { return rumble.step(sample).high; });
    }
}

// The high-pass leaves a low thud a slow tail that balances it, and the end of an effect cuts that off; the limiter
// shifts the balance too. What is left over is taken out as a swell over the whole sound, too slow to hear, and nothing
// at its ends to step.
void centre(Track& track)
{
    const double size = double(track.size());
    for (Samples& side : track.sides) {
        const double mean = std::accumulate(side.begin(), side.end(), 0.0) / size;
        for (std::size_t i = 0; i < side.size(); ++i)
            side[i] -= float(2 * mean * std::pow(std::sin(std::numbers::pi * double(i) / size), 2));
    }
}

// Ducks smoothly round each peak, as the peaks stand between the samples too (those of the track before it was
// amplified by `gain`); it sees each coming 5 ms ahead. It goes round twice in both directions, so a loop's ends agree.
void limit(Track& track, bool loops, const std::vector<float>& peaks, double gain)
{
    const std::size_t size = track.size();
    if (size == 0)
        return;
    std::vector<double> gains(size);
    for (std::size_t i = 0; i < size; ++i)
        gains[i] = ceiling / std::max<double>(ceiling, gain * peaks[i]);
    const std::size_t steps = loops ? 2 * size : size;
    for (std::size_t i = 1; i < steps; ++i)
        gains[i % size] = std::min(gains[i % size], gains[(i - 1) % size] + 1 / (0.15 * sampleRate));
    for (std::size_t i = steps - 1; i > 0; --i)
        gains[(i - 1) % size] = std::min(gains[(i - 1) % size], gains[i % size] + 1 / (0.005 * sampleRate));
    track.shape([&](std::size_t i) { return gains[i]; });
}

struct LoopShape {
    double length = 0;
    std::vector<double> barLines;
};

LoopShape loopShapeOf(const Line& recipe)
{
    for (const Line& layer : recipe.children) {
        if (layer.word(0) != "score")
            continue;
        const Piece piece = readScore(layer.where.file.parent_path() / layer.word(1));
        const double speed = layer.number("speed", 1);
        LoopShape shape {recipe.number("length", piece.length / speed), {}};
        for (const double line : piece.barLines) {
            if (line / speed < shape.length)
                shape.barLines.push_back(line / speed);
        }
        return shape;
    }
    return {recipe.number("length", 0), {}};
}

} // namespace

MasteredSound master(const Line& recipe)
{
    const bool loops = recipe.word(0) != "effect";
    recipe.allowOnly(loops ? "trim length" : "trim", 2);
    const LoopShape shape = loops ? loopShapeOf(recipe) : LoopShape();
    const double loopLength = shape.length;
    if (loops && samplesIn(loopLength) == 0)
        recipe.refuse("a loop needs a length= or a score");

    Track track = mixLayers(recipe, loopLength);
    if (loops)
        track.wrapTo(samplesIn(loopLength));
    blockDc(track, loops);
    if (!loops)
        track.trimSilentTail();
    const std::size_t window = loops ? track.size() : samplesIn(0.2);
    if (!(track.peak() > 1e-4F))
        recipe.refuse(inQuotes(recipe.word(1)) + " is silent");
    // Limiting takes some loudness away, which the next round gives back, as far as the limiter may go.
    const double target = targetLoudness(recipe.word(0)) + recipe.number("trim", 0);
    const Track mixed = track;
    const auto peaks = truePeaks(mixed, loops);
    double gain = 1;
    for (int round = 0; round < 3; ++round) {
        gain *= fromDecibels(target - loudnessOf(track, window));
        gain = std::min(gain, mostLimiting * ceiling / *std::ranges::max_element(peaks));
        track = mixed;
        track.amplify(gain);
        limit(track, loops, peaks, gain);
    }
    if (!loops)
        centre(track);

    MasteredSound sound {recipe.where, recipe.word(0), recipe.word(1), {}, loudnessOf(track, window), shape.barLines};
    if (sound.loudness < -50)
        recipe.refuse(inQuotes(recipe.word(1)) + " is as good as silent");
    sound.track.mixIn(track, loops ? 0 : samplesIn(leadIn));
    return sound;
}

platform::Bytes encodeMp3(const Track& sound, bool wraps)
{
    // A loop is coded with its end before it and its start after it, which the decoder then drops, so that the
    // coder's smear falls on sound the game never plays, and not on the seam.
    Track track;
    const std::size_t padding = wraps ? std::min(wrapPadding, sound.size()) : 0;
    for (std::size_t side = 0; side < 2; ++side) {
        const Samples& from = sound.sides[side];
        track.sides[side].assign(from.end() - std::ptrdiff_t(padding), from.end());
        track.sides[side].insert(track.sides[side].end(), from.begin(), from.end());
        track.sides[side].insert(track.sides[side].end(), from.begin(), from.begin() + std::ptrdiff_t(padding));
    }

    // Setting an encoder up fills tables that all encoders share.
    static std::mutex sharedTables;
    std::unique_lock lock(sharedTables);
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), sampleRate);
    lame_set_out_samplerate(lame.get(), sampleRate);
    lame_set_brate(lame.get(), 160);
    lame_set_quality(lame.get(), 5);
    lame_init_params(lame.get());
    lock.unlock();

    std::vector<unsigned char> file(track.size() * 5 / 4 + 16384);
    const int body = lame_encode_buffer_ieee_float(
        lame.get(), track.sides[0].data(), track.sides[1].data(), int(track.size()), file.data(), int(file.size()));
    if (body < 0)
        throw std::runtime_error("the MP3 encoder failed");
    file.resize(body + lame_encode_flush(lame.get(), file.data() + body, int(file.size()) - body));
    // The first frame tells decoders how much padding to drop, which is what lets music loop without a gap.
    lame_get_lametag_frame(lame.get(), file.data(), file.size());
    platform::Bytes bytes(file.begin(), file.end());
    const platform::Mp3Gaps gaps = platform::gapsOfMp3(bytes);
    platform::setGapsOfMp3(bytes, {gaps.before + padding, gaps.after + padding});
    return bytes;
}

} // namespace studio
