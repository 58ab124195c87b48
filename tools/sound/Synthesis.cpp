/*
 * Computes sound layers sample by sample: waves, coloured noise, scattered grains, struck
 * partials, and a buzz with breath sent through three formant filters. Options are read first;
 * then each layer but the grains hands a function to one shared loop. That loop must run in time
 * order, because phases, noise averages and filters carry over from one sample to the next. Random
 * numbers come from the caller's generator, so adding or moving a draw changes everything drawn
 * after it.
 */
#include "sound/Synthesis.h"

#include <algorithm>

namespace studio {

namespace {

// The running phase of a gliding pitch with vibrato, in turns.
class Oscillator {
public:
    Oscillator(const Line& line, std::string_view option)
        : Oscillator(line, Glide(line, option, line.required(option)))
    {
    }

    Oscillator(const Line& line, Glide glide)
        : pitch(std::move(glide))
        , vibrato(numbersAt(line.where, line.text("vibrato", "0,0")))
    {
        // The numbers are a rate in hertz and a depth in semitones. A lone "6" gives 6 Hz at half
        // a semitone either way, and numbers past the second are dropped.
        vibrato.resize(2, 0.5);
    }

    double frequency() const { return step * sampleRate; }

    // Sets the step for this sample and adds it to the phase, so a changing pitch bends the wave
    // without a jump. frequency() and saw() use that step and belong after this call. The sample
    // index times the vibrato, while progress places the glide.
    void advance(std::size_t sample, double progress, double detune = 1)
    {
        const double semitones = vibrato[1] * std::sin(fullTurn * vibrato[0] * secondsOf(sample));
        // The floor of 0.1 Hz keeps a zero or negative stop from halting the wave or running it
        // backwards.
        step = std::max(0.1, pitch.at(progress)) * std::exp2(semitones / 12) * detune / sampleRate;
        turns += step;
    }

    // With its corner rounded off, or it would alias.
    double saw(double offset = 0) const
    {
        const double u = turns + offset - std::floor(turns + offset);
        // Within one step of the wrap a parabola is taken off. It is 1 just before the wrap and -1
        // just after, so the saw passes through 0 there instead of leaping from 1 to -1.
        const double corner = u < step ? -std::pow(1 - u / step, 2)
            : u > 1 - step             ? std::pow(1 - (1 - u) / step, 2)
                                       : 0;
        return 2 * u - 1 - corner;
    }

    double turns = 0;

private:
    Glide pitch;
    std::vector<double> vibrato;
    double step = 0;
};

template<typename SampleAt> Samples generate(double seconds, SampleAt sampleAt)
{
    Samples samples(samplesIn(seconds));
    // Progress starts at 0 and stays just short of 1.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(sampleAt(i, double(i) / double(samples.size())));
    return samples;
}

// Three formant frequencies of a man's voice, and how loud the mouth is in that shape.
std::vector<Glide> mouthShapes(const Line& line)
{
    static const std::map<std::string, std::array<double, 4>> vowels {{"a", {750, 1200, 2500, 1}},
        {"ae", {660, 1700, 2400, 1}}, {"e", {500, 1850, 2500, 0.9}}, {"i", {290, 2250, 3000, 0.7}},
        {"o", {500, 850, 2500, 0.9}}, {"u", {320, 750, 2300, 0.65}}, {"uh", {600, 1150, 2450, 0.9}},
        {"r", {440, 1300, 1650, 0.7}}, {"l", {360, 1100, 2800, 0.5}}, {"w", {300, 620, 2200, 0.4}},
        {"m", {250, 1000, 2200, 0.22}}, {"n", {250, 1600, 2600, 0.25}}, {"b", {200, 800, 2200, 0.02}},
        {"d", {200, 1700, 2600, 0.02}}};
    // Turns the rows into one glide for each column: "a>u" gives 750>320, 1200>750, 2500>2300 and
    // 1>0.65. All four have the same number of stops, so the formants and the loudness move from
    // vowel to vowel together.
    std::array<std::vector<double>, 4> columns;
    for (const std::string& name : split(line.text("vowels", "a"), '>')) {
        if (!vowels.contains(name))
            line.refuse("unknown vowel " + inQuotes(name) + "; there are: a ae e i o u uh r l w m n b d");
        for (std::size_t i = 0; i < columns.size(); ++i)
            columns[i].push_back(vowels.at(name)[i]);
    }
    return {Glide(columns[0]), Glide(columns[1]), Glide(columns[2]), Glide(columns[3])};
}

} // namespace

Samples tone(const Line& line, double seconds)
{
    const std::string wave = line.text("wave", "sine");
    if (!listed("sine triangle saw square", wave))
        line.refuse("wave is sine, triangle, saw or square");
    auto fm = numbersAt(line.where, line.text("fm", "1,0"));
    // The modulator's frequency as a multiple of the tone's, then how far it bends the phase, in
    // radians. A lone ratio gets a depth of 1. Saw and square ignore both.
    fm.resize(2, 1);
    Oscillator oscillator(line, "freq");
    return generate(seconds,
        [&, saw = wave == "saw", square = wave == "square", triangle = wave == "triangle"](
            std::size_t i, double progress) {
            oscillator.advance(i, progress);
            // A saw less the same saw half a turn on is a square: at a quarter turn, -0.5 - 0.5 =
            // -1, and at three quarters, 0.5 + 0.5 = 1.
            if (saw || square)
                return oscillator.saw() - (square ? oscillator.saw(0.5) : 0);
            const double sine
                = std::sin(fullTurn * oscillator.turns + fm[1] * std::sin(fullTurn * fm[0] * oscillator.turns));
            return triangle ? std::asin(sine) : sine;
        });
}

Samples noise(const Line& line, double seconds, platform::Random& random)
{
    const std::string colour = line.text("colour", "white");
    if (!listed("white pink brown", colour))
        line.refuse("colour is white, pink or brown");
    std::array<double, 3> slow {};
    return generate(seconds, [&, pink = colour == "pink", brown = colour == "brown"](std::size_t, double) {
        const double white = random.between(-1, 1);
        // Three leaky sums of the same white noise, from slow to fast. Brown is the slowest alone;
        // pink adds all three and a little white, which together approach its even slope.
        slow = {0.99765 * slow[0] + white * 0.099, 0.963 * slow[1] + white * 0.2965, 0.57 * slow[2] + white * 1.0527};
        return brown ? slow[0] : pink ? slow[0] + slow[1] + slow[2] + white * 0.1848 : white;
    });
}

Samples crackle(const Line& line, double seconds, platform::Random& random)
{
    const Glide density(line, "density", "40");
    const double frequency = line.number("freq", 2500);
    const double spread = line.number("spread", 1);
    const double chirp = line.number("chirp", 0);
    const std::size_t grainLength = samplesIn(line.number("grain", 0.006));
    // One grain longer than asked, so that a grain starting on the last sample still fits.
    Samples samples(samplesIn(seconds) + grainLength);
    for (std::size_t start = 0, end = samplesIn(seconds); start < end; ++start) {
        // The chance at each sample is the density over the sample rate, so a density of 40 starts
        // about 40 grains a second. The first sample always starts one, so even a sparse layer is
        // heard.
        if (start > 0 && random.next() * sampleRate >= density.at(double(start) / double(end)))
            continue;
        const double loudness = 0.15 + std::pow(random.next(), 3);
        const double pitch = frequency * std::exp2(random.between(-spread, spread));
        for (std::size_t i = 0; i < grainLength; ++i) {
            const double u = double(i) / double(grainLength);
            // The halved chirp makes the frequency, which is the slope of the phase, reach pitch *
            // (1 + chirp) at the grain's end: a chirp of 1 climbs an octave.
            const double phase = fullTurn * pitch * secondsOf(i) * (1 + chirp * u / 2);
            samples[start + i] += float(loudness * std::pow(1 - u, 3) * std::sin(phase));
        }
    }
    return samples;
}

Samples strike(const Line& line, platform::Random& random)
{
    const double frequency = numberAt(line.where, line.required("freq"));
    const double rings = line.number("rings", 0.3);
    const double damping = line.number("damping", 0.7);
    const double hardness = line.number("hard", 0.5);
    const auto modes = numbersAt(line.where, line.text("modes", "1,2.76,5.4,8.93"));
    return generate(rings, [&](std::size_t i, double progress) {
        double sample = hardness * random.between(-1, 1) * std::exp(-secondsOf(i) * 500);
        for (const double ratio : modes) {
            // Partials near half the sample rate are left out, as they would alias. The first
            // partial falls 60 dB over the ring, since exp(-6.9) is about 0.001. At the default
            // settings a ratio of 4 starts half as loud and dies about 2.6 times as fast.
            if (frequency * ratio < 0.45 * sampleRate)
                sample += std::sin(fullTurn * frequency * ratio * secondsOf(i)) * std::pow(ratio, hardness - 1)
                    * std::exp(-6.9 * progress * std::pow(ratio, damping));
        }
        return sample;
    });
}

Samples voice(const Line& line, double seconds, platform::Random& random)
{
    const auto mouth = mouthShapes(line);
    const double throat = line.number("throat", 1);
    const Glide breath(line, "breath", "0.05");
    const Glide rough(line, "rough", "0");
    const auto between = [&](double low, double high) { return random.between(low, high); };
    // Each call takes its own course: its stops move by up to `wander` semitones, and it hurries or lingers.
    const double wander = line.number("wander", 1.5);
    Oscillator cords(line, Glide(line, "pitch", line.required("pitch")).varied(wander, between));
    // With the default wander this lies between about 0.76 and 1.32; a wander of 0 gives exactly
    // 1.
    const double hurry = std::exp2(random.between(-0.4, 0.4) * wander / 1.5);
    std::array<Filter, 3> formants;
    double drift = 0, cycleJitter = 1, cycleHeight = 1, lastTurn = 0;
    std::array<double, 2> glottis {};
    double air = 0;
    return generate(seconds, [&](std::size_t i, double progress) {
        // A power keeps both ends in place and bends only the middle: at 1.32, half way through
        // reads the glides at 0.4. Pitch, mouth, breath and roughness all follow this course, so
        // they stay together.
        const double course = std::pow(progress, hurry);
        const double roughness = rough.at(course);
        // No living voice holds a pitch: it wanders slowly, and every cycle is a little longer or shorter, and
        // louder or softer, than the one before; a rough one more so, and it alternates strong and weak beats.
        drift = 0.9985 * drift + random.between(-1, 1) * 0.0009;
        // New jitter and height are drawn only as a turn completes, and so hold for a whole cycle.
        if (std::floor(cords.turns) != lastTurn) {
            lastTurn = std::floor(cords.turns);
            cycleJitter = 1 + random.between(-1, 1) * (0.012 + 0.05 * roughness);
            cycleHeight = 1 + random.between(-1, 1) * (0.08 + 0.35 * roughness);
        }
        cords.advance(i, course, (1 + drift * (1 + 5 * roughness)) * cycleJitter);
        // A sine at half the pitch takes two cycles to come round, which sets neighbouring cycles
        // apart.
        const double beat = 1 - roughness * (1 + std::sin(fullTurn * cords.turns / 2)) / 2;
        // The folds' flow is soft: its partials fall 12 dB an octave above the second harmonic.
        const double tilt = 1 - std::exp(-fullTurn * 2 * cords.frequency() / sampleRate);
        glottis[0] += tilt * (cords.saw() * beat * cycleHeight - glottis[0]);
        glottis[1] += tilt * (glottis[0] - glottis[1]);
        // Breath rushes through as the folds open, rather than evenly.
        air += 0.6 * (random.between(-1, 1) - air);
        // Swings between 0.1 and 1 once a cycle, so the breath pulses but does not stop.
        const double opening = 0.55 + 0.45 * std::sin(fullTurn * cords.turns);
        const double breathiness = breath.at(course);
        const double source
            = 3 * glottis[1] * (1 - breathiness) + (random.between(-1, 1) - air) * opening * breathiness;
        double sample = 0;
        for (std::size_t k = 0; k < formants.size(); ++k) {
            formants[k].tune(mouth[k].at(course) * throat, 5.0 + 2.5 * double(k));
            // The middle formant is inverted so that neighbours do not cancel between their peaks.
            // The upper two take the mouth's loudness twice: at 0.5 the first comes out at 0.5 and
            // the others at 0.25, so a closing mouth also sounds duller.
            sample += formants[k].step(source).band * (k == 1 ? -1 : 1) * (k == 0 ? 1 : mouth[3].at(course));
        }
        return sample * mouth[3].at(course);
    });
}

} // namespace studio
