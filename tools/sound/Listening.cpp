/*
 * Measures a finished track as a listener would notice it, and judges the figures against fixed
 * bounds. listen gathers loudness, true peak, DC offset, the likeness of the sides and a spectral
 * signature, and for loops also how well the end joins the start. Loudness and most seam figures
 * come from one table of running energy sums, EnergyLine, which makes the energy of any stretch a
 * single subtraction. faultOf and summary only read the result, and the signature functions turn
 * it into text and back for comparison between sounds.
 */
#include "sound/Listening.h"

#include "sound/Spectrum.h"

#include <algorithm>
#include <numeric>

namespace studio {

namespace {

// Keeps the logarithms finite: full silence reads as -400 dB from an amplitude and -200 dB from an
// energy.
constexpr double silent = 1e-20;

double decibels(double amplitude)
{
    return 20 * std::log10(std::abs(amplitude) + silent);
}

double energyDecibels(double energy)
{
    return 10 * std::log10(energy + silent);
}

// A second-order filter whose coefficients are already divided by a0. It carries its last two
// inputs and outputs, so each signal needs a fresh one.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double operator()(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The ear's weighting of loudness meters: a shelf of 4 dB above 1.7 kHz and a cut under 38 Hz.
Samples weighted(const Samples& side, bool loops)
{
    // The tangent corrects for the way a digital filter squeezes high frequencies, so the shelf
    // lands where it should at any sample rate.
    double k = std::tan(std::numbers::pi * 1681.974450955533 / sampleRate);
    const double q = 0.7071752369554196;
    const double high = fromDecibels(3.999843853973347);
    const double band = std::pow(high, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    Biquad shelf {(high + band * k / q + k * k) / a0, 2 * (k * k - high) / a0, (high - band * k / q + k * k) / a0,
        2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(std::numbers::pi * 38.13547087602444 / sampleRate);
    const double q2 = 0.5003270373238773;
    a0 = 1 + k / q2 + k * k;
    // 1, -2, 1 sums to zero, so a constant offset adds nothing to the loudness; listen measures it
    // separately.
    Biquad rumble {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q2 + k * k) / a0};
    return filtered(side, loops, [&](double x) { return rumble(shelf(x)); });
}

// Sums of the weighted energy of both sides, from which any stretch's energy follows; a loop's stretches may wrap.
class EnergyLine {
public:
    // Holds two rounds of the track, so that a stretch that crosses a loop's seam needs no
    // splitting. After the partial sum, sums[i] is the energy of the first i samples, with both
    // sides added together.
    EnergyLine(const Track& track, bool loops)
        : length(track.size())
        , wraps(loops)
        , sums(2 * track.size() + 1)
    {
        for (const Samples& side : track.sides) {
            const Samples heard = weighted(side, loops);
            for (std::size_t i = 0; i < sums.size() - 1; ++i)
                sums[i + 1] += double(heard[i % length]) * heard[i % length];
        }
        std::partial_sum(sums.begin(), sums.end(), sums.begin());
    }

    // The mean square from sample start on, for count samples.
    double mean(std::ptrdiff_t start, std::size_t count) const
    {
        // In a loop of 1000 samples, 200 from -100 on become 900 to 1100, across the seam. A count
        // of up to one whole round fits. A track that does not wrap must be asked only for
        // stretches within its length, because the second round lies behind it.
        const auto size = std::ptrdiff_t(length);
        if (wraps)
            start = (start % size + size) % size;
        const std::ptrdiff_t from = std::clamp<std::ptrdiff_t>(start, 0, 2 * size);
        const std::ptrdiff_t to = std::clamp<std::ptrdiff_t>(start + std::ptrdiff_t(count), 0, 2 * size);
        return (sums[std::size_t(to)] - sums[std::size_t(from)]) / double(std::max<std::size_t>(count, 1));
    }

    // Gated as loudness meters gate: blocks of 400 ms every 100 ms, less those 10 LU under the rest.
    double integrated() const
    {
        // A sound shorter than 400 ms is measured as a single block of its own length.
        const std::size_t block = std::min(length, samplesIn(0.4));
        const std::size_t hop = std::max<std::size_t>(1, samplesIn(0.1));
        // In a loop blocks may start anywhere and run over the seam; otherwise the last one must
        // end within the track.
        const std::size_t last = wraps ? length : length - block;
        std::vector<double> blocks;
        for (std::size_t start = 0; start <= last && (!wraps || start < length); start += hop) {
            if (const double energy = mean(std::ptrdiff_t(start), block); energyDecibels(energy) - 0.691 > -70)
                blocks.push_back(energy);
        }
        const auto gatedMean = [&](double floor) {
            double total = 0;
            std::size_t count = 0;
            for (const double energy : blocks) {
                if (energy >= floor)
                    total += energy, ++count;
            }
            return count ? total / double(count) : 0;
        };
        // The inner mean takes all blocks above -70 LUFS; a tenth of it, 10 dB less, is the gate
        // for the outer one. With no blocks left the result is about -200.7, not an error.
        return -0.691 + energyDecibels(gatedMean(gatedMean(0) / 10));
    }

    std::size_t length;

private:
    bool wraps;
    std::vector<double> sums;
};

// loopEnergy is the mean square of the whole loop, of which a click 50 dB under is lost.
double clickAt(const Track& track, double loopEnergy)
{
    // The band above 8 kHz, where a step or a lossy coder's smear stands out of almost any music, in 1 ms windows.
    const std::size_t window = samplesIn(0.001);
    const std::size_t size = track.size();
    std::vector<double> sums(2 * size + 1);
    for (const Samples& side : track.sides) {
        Filter first, second;
        // These two resonances in series make a fourth-order Butterworth high-pass, steep enough
        // to keep the music below out of the measurement.
        first.tune(8000, 0.54);
        second.tune(8000, 1.31);
        const Samples high = filtered(side, true, [&](double x) { return second.step(first.step(x).high).high; });
        // Written twice in a row, so that windows around index `size` run across the wrap.
        for (std::size_t i = 0; i < 2 * size; ++i)
            sums[i + 1] += double(high[i % size]) * high[i % size];
    }
    std::partial_sum(sums.begin(), sums.end(), sums.begin());
    const auto level = [&](std::size_t start) { return (sums[start + window] - sums[start]) / double(window); };
    // Windows that start from 2 ms before the wrap to 1 ms after it, against all that lie clear of it.
    double atWrap = 0;
    // A loop shorter than two windows makes the start wrap round to a huge number, and the body is
    // never entered.
    for (std::size_t start = size - 2 * window; start <= size + window && start + window <= 2 * size; ++start)
        atWrap = std::max(atWrap, level(start));
    std::vector<double> elsewhere;
    // Keeps four to five windows away from either end, so that a click at the wrap does not raise
    // the level it is compared with.
    for (std::size_t start = 4 * window; start + 5 * window < size; start += window / 2)
        elsewhere.push_back(level(start));
    // Loops of up to nine windows, about 9 ms, have nothing to compare with and count as free of
    // clicks.
    if (elsewhere.empty())
        return 0;
    // The loudest of the loop's own, less the odd one: its hundredth part from the top.
    const auto rank = elsewhere.begin() + std::ptrdiff_t(elsewhere.size() * 99 / 100);
    // Of 200 windows this picks number 198 counted from 0, so one louder window is disregarded. A
    // full sort is not needed for that.
    std::ranges::nth_element(elsewhere, rank);
    return energyDecibels(atWrap) - energyDecibels(std::max(*rank, loopEnergy * 1e-5));
}

// Needs an energy line that wraps, since it looks at stretches before sample 0.
Seam seamOf(const Track& track, const EnergyLine& energy, const std::vector<double>& barLines)
{
    const auto size = std::ptrdiff_t(track.size());
    const double loudest = energy.mean(0, track.size());
    // A stretch of silence on one side of a bar line is a jump as large as the other side is loud, no larger.
    const double floor = loudest * 1e-6;
    // Levels are compared over 200 ms on each side, or a quarter of the loop if that is shorter.
    const std::size_t listened = std::min(track.size() / 4, samplesIn(0.2));
    const auto jumpAt = [&](std::ptrdiff_t at) {
        return std::abs(energyDecibels(energy.mean(at, listened) + floor)
            - energyDecibels(energy.mean(at - std::ptrdiff_t(listened), listened) + floor));
    };
    std::vector<std::ptrdiff_t> lines(barLines.size());
    std::ranges::transform(barLines, lines.begin(), [](double line) { return std::ptrdiff_t(samplesIn(line)); });
    // Without bar lines, points every 100 ms stand in for them.
    for (std::ptrdiff_t at = samplesIn(0.1); barLines.empty() && at < size; at += std::ptrdiff_t(samplesIn(0.1)))
        lines.push_back(at);
    double largest = 0;
    for (const std::ptrdiff_t at : lines) {
        // Leaves out lines so close to the wrap that their stretches would reach over it, or the
        // seam would be measured against itself. If no line remains, the whole jump counts.
        if (at > std::ptrdiff_t(listened) && at < size - std::ptrdiff_t(listened))
            largest = std::max(largest, jumpAt(at));
    }

    // Near silence: 40 dB under the loop's mean, in steps of 10 ms out from the wrap.
    const std::size_t step = samplesIn(0.01);
    const auto quiet = [&](std::ptrdiff_t at) { return energy.mean(at, step) < loudest * 1e-4; };
    std::size_t hole = 0;
    // Walks back from the wrap and then forward, adding both: 30 ms of quiet before and 20 ms
    // after make a hole of 0.05 s. The bound on `hole` ends the walk in a loop that is quiet
    // throughout.
    for (std::ptrdiff_t at = -std::ptrdiff_t(step); hole < track.size() && quiet(at); at -= std::ptrdiff_t(step))
        hole += step;
    for (std::ptrdiff_t at = 0; hole < track.size() && quiet(at); at += std::ptrdiff_t(step))
        hole += step;

    // The jump is what the seam has beyond the roughest bar line, so it is negative where the
    // music itself jumps more.
    return {jumpAt(0) - largest, secondsOf(std::min(hole, track.size())), clickAt(track, loudest)};
}

} // namespace

// Estimates the curve between the samples, which can rise above them. Entry i is the highest of
// sample i and the three points after it, on the louder side.
std::vector<float> truePeaks(const Track& track, bool loops)
{
    // A sinc in a Hann window, of 16 taps for each of the three points between two samples: within 0.15 dB.
    constexpr int taps = 8, oversampling = 4;
    std::array<std::array<float, 2 * taps>, oversampling - 1> kernels {};
    for (int phase = 1; phase < oversampling; ++phase) {
        for (int k = -taps + 1; k <= taps; ++k) {
            // Never zero, because the phase is always a fraction, so the division below needs no
            // special case.
            const double x = double(k) - double(phase) / oversampling;
            const double sinc = std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            const double window = 0.5 * (1 + std::cos(std::numbers::pi * x / taps));
            kernels[phase - 1][k + taps - 1] = float(sinc * window);
        }
    }
    const std::size_t size = track.size();
    std::vector<float> peaks(size);
    for (const Samples& side : track.sides) {
        // What lies beyond the ends: silence, or for a loop its other end.
        Samples padded(size + 2 * taps);
        for (std::size_t i = 0; i < padded.size(); ++i) {
            const auto at = std::ptrdiff_t(i) - taps;
            // The remainder is taken twice because `at` starts at -8, and a loop may be shorter
            // than that.
            if (loops && size > 0)
                padded[i]
                    = side[std::size_t((at % std::ptrdiff_t(size) + std::ptrdiff_t(size)) % std::ptrdiff_t(size))];
            else if (at >= 0 && at < std::ptrdiff_t(size))
                padded[i] = side[std::size_t(at)];
        }
        for (std::size_t i = 0; i < size; ++i) {
            // Sample i sits at padded[i + 8], and the kernel begins seven samples earlier, hence
            // the 1. The last tap reads side[i + 8], still inside the padding at the end.
            const float* around = padded.data() + i + 1;
            float highest = std::abs(side[i]);
            for (const auto& kernel : kernels) {
                float value = 0;
                for (std::size_t k = 0; k < kernel.size(); ++k)
                    value += around[k] * kernel[k];
                highest = std::max(highest, std::abs(value));
            }
            peaks[i] = std::max(peaks[i], highest);
        }
    }
    return peaks;
}

// An empty track returns the default figures at once, as the means and the maximum below need at
// least one sample.
Listening listen(const Track& heard, bool loops, const std::vector<double>& barLines)
{
    Listening result;
    if (heard.size() == 0)
        return result;
    const EnergyLine energy(heard, loops);
    result.loudness = energy.integrated();
    const auto peaks = truePeaks(heard, loops);
    result.truePeak = decibels(*std::ranges::max_element(peaks));
    double mostOff = 0, both = 0, left = 0, right = 0;
    // The worse side counts; averaging the two would let opposite offsets cancel out.
    for (const Samples& side : heard.sides)
        mostOff = std::max(mostOff, std::abs(std::accumulate(side.begin(), side.end(), 0.0) / double(side.size())));
    result.dc = decibels(mostOff);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        both += double(heard.sides[0][i]) * heard.sides[1][i];
        left += double(heard.sides[0][i]) * heard.sides[0][i];
        right += double(heard.sides[1][i]) * heard.sides[1][i];
    }
    // 1 means equal sides, 0 unrelated ones and -1 opposite ones. If a side is silent the quotient
    // is undefined, and 1 is reported.
    result.correlation = left * right > 0 ? both / std::sqrt(left * right) : 1;
    // Set for loops alone; faultOf and summary take its absence to mean that there is no seam to
    // judge.
    if (loops)
        result.seam = seamOf(heard, energy, barLines);
    result.signature = signatureOf(heard);
    return result;
}

// The mean difference per cell: {10, 20} against {13, 19} gives (3 + 1) / 2 = 2. Signatures of
// unequal size get 1e9, the distance a Neighbour starts with, so nearestOf never picks them.
double spectralDistance(const Signature& a, const Signature& b)
{
    if (a.size() != b.size() || a.empty())
        return 1e9;
    double total = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        total += std::abs(a[i] - b[i]);
    return total / double(a.size());
}

std::string signatureText(const Signature& signature)
{
    std::string text;
    // Rounded to whole numbers, so a signature read back can differ by up to 0.5 in each cell from
    // the one measured.
    for (const float cell : signature)
        text += (text.empty() ? "" : ",") + std::to_string(int(std::lround(cell)));
    return text;
}

Signature readSignature(std::string_view text)
{
    Signature signature;
    for (const std::string& cell : split(text, ','))
        signature.push_back(float(std::stoi(cell)));
    return signature;
}

// Reports only the first bound that is passed, so mending one fault may bring up the next. A
// figure exactly on its bound is accepted.
std::optional<std::string> faultOf(const Listening& heard)
{
    const auto past = [](double figure, double bound, const std::string& unit) {
        return formatNumber(figure, 3) + " " + unit + " (the bound is " + formatNumber(bound, 3) + ")";
    };
    if (heard.dc > bounds::dc)
        return "has a DC offset of " + past(heard.dc, bounds::dc, "dBFS");
    if (heard.truePeak > bounds::truePeak)
        return "clips: its true peak is " + past(heard.truePeak, bounds::truePeak, "dBTP");
    if (!heard.seam)
        return {};
    if (heard.seam->jump > bounds::seamJump)
        return "jumps at its seam by " + past(heard.seam->jump, bounds::seamJump, "dB more than at any bar line");
    if (heard.seam->hole > bounds::seamHole)
        return "falls silent at its seam for " + past(heard.seam->hole, bounds::seamHole, "s");
    if (heard.seam->click > bounds::seamClick)
        return "clicks at its seam, " + past(heard.seam->click, bounds::seamClick, "dB over its own high band");
    return {};
}

std::string summary(const Listening& heard)
{
    // DC is cut off at -99, because a track without any offset would otherwise read as about -400
    // dB.
    std::string text = formatNumber(heard.loudness, 3) + " LUFS, " + formatNumber(heard.truePeak, 2) + " dBTP, DC "
        + formatNumber(std::max(heard.dc, -99.0), 2) + ", corr " + formatNumber(heard.correlation, 2);
    if (heard.seam) {
        // The hole is kept in seconds and shown in milliseconds.
        text += "; seam " + formatNumber(heard.seam->jump, 2) + " dB, " + formatNumber(heard.seam->hole * 1000, 3)
            + " ms, click " + formatNumber(heard.seam->click, 2) + " dB";
    }
    return text;
}

} // namespace studio
