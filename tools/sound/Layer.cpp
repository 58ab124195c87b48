/*
 * Renders the layers under a recipe line and sums them into one track. Each layer goes through a
 * fixed chain: its source, colouring, envelope, levelling, repeats, and then echo, reverb and pan.
 * mixLayers places the result by its `at` and `gain`, and a `group` layer calls mixLayers again
 * for its own children. One random generator, seeded from the layer's text, is handed down the
 * chain, so adding or reordering draws changes how existing recipes sound.
 */
#include "sound/Layer.h"

#include "sound/Sampler.h"
#include "sound/Synthesis.h"

#include <algorithm>

namespace studio {

namespace {

// How long the end of a layer that fills a loop lies over its own start.
constexpr double loopOverlap = 0.25;

// Allowed on every kind of layer in addition to its own options. A new treatment has to be named
// here as well as read further down.
const std::string treatments = "at gain pan len speed reverse lowpass highpass bandpass q drive ring tremolo level "
                               "attack release decay repeat every jitter vary dying echo reverb seed";

// Equal recipes sound equal, wherever they stand.
std::uint64_t seedOf(const Line& line)
{
    // The text is the first word plus all options, without the line's position. Another `seed=`
    // gives another take simply by changing this text.
    std::string text = line.word(0);
    for (const auto& [name, value] : line.options)
        text.append(name).append(value);
    return platform::checksum(text);
}

// Noise heard in a room reaches each ear by other paths: the sides are drawn apart, as far as `width=` says (1: no
// more alike than two rains). A bed that fills a loop is wide unless it says otherwise; anything else is one source.
template<typename Draw> Track spread(const Line& line, bool fillsLoop, platform::Random& random, Draw draw)
{
    // With width 0 both sides stay the same and no second take is drawn.
    const double width = std::clamp(line.number("width", fillsLoop ? 1 : 0), 0.0, 1.0);
    Track track = Track::mono(draw(random));
    if (width == 0)
        return track;
    // The second take has a generator of its own, seeded from the first, so it differs and is
    // still repeatable. It must be as long as the first, whose length bounds the loop below.
    platform::Random other(std::uint64_t(random.next() * 0x1p53));
    const Samples apart = draw(other);
    // Keeps the second side as loud as the first. Independent noises add by power: at width 0.5
    // each take is scaled by 0.5 * 1.414 = 0.707, and the two squares sum to 1.
    const double norm = 1 / std::hypot(1 - width, width);
    for (std::size_t i = 0; i < track.size(); ++i)
        track.sides[1][i] = float(((1 - width) * track.sides[0][i] + width * apart[i]) * norm);
    return track;
}

// Picks the generator by the line's first word. `seconds` reaches only the kinds that can be made
// to any length; a strike, notes, a drum, a score, speech or a group settle their own, and
// renderLayer trims some of them afterwards.
Track source(const Line& line, double seconds, double loopLength, platform::Random& random)
{
    const bool fillsLoop = loopLength > 0 && !line.find("len");
    // Checks the options in passing, and only for the kind that matches, so a branch can rely on
    // them having been checked.
    const auto is = [&](std::string_view kind, const std::string& ownOptions, std::size_t words = 1) {
        if (line.word(0) == kind)
            line.allowOnly(ownOptions + " " + treatments, words);
        return line.word(0) == kind;
    };
    if (is("group", ""))
        return mixLayers(line, loopLength);
    if (is("tone", "freq wave vibrato fm"))
        return Track::mono(tone(line, seconds));
    if (is("noise", "colour width"))
        return spread(line, fillsLoop, random, [&](platform::Random& draws) { return noise(line, seconds, draws); });
    if (is("crackle", "density freq spread grain chirp width"))
        return spread(line, fillsLoop, random, [&](platform::Random& draws) { return crackle(line, seconds, draws); });
    if (is("strike", "freq modes rings damping hard"))
        return Track::mono(strike(line, random));
    if (is("voice", "pitch vowels throat breath rough vibrato wander"))
        return Track::mono(voice(line, seconds, random));
    if (is("notes", "program bank keys step velocity bend tail"))
        return playNotes(line);
    if (is("drum", "kit keys step velocity bend tail"))
        return playDrum(line);
    if (is("recording", "keys step velocity bend tail", 2))
        return playRecording(line, seconds);
    // The score's path is relative to the folder of the file in which the line stands.
    if (is("score", "", 2))
        return playScore(readScore(line.where.file.parent_path() / line.word(1)));
    if (is("say", "as rate pitch", 2))
        return speak(line);
    line.refuse("unknown layer " + inQuotes(line.word(0)));
}

// `output` selects which of the filter's results is kept, so one loop serves low, high and band
// pass. The frequency may glide over the length of the track.
void filter(
    Track& track, const Line& line, std::string_view option, double Filter::Outputs::*output, double usualResonance)
{
    if (!line.find(option))
        return;
    const Glide frequency(line, option, "");
    const double resonance = line.number("q", usualResonance);
    for (Samples& side : track.sides) {
        // Each side needs its own state, or the end of one would ring into the start of the other.
        Filter state;
        for (std::size_t i = 0; i < side.size(); ++i) {
            // Tuning is costly, so it happens at every 16th sample. Sample 0 is one of them, so
            // the filter is tuned before its first step.
            if (i % 16 == 0)
                state.tune(frequency.at(double(i) / double(side.size())), resonance);
            side[i] = float(state.step(side[i]).*output);
        }
    }
}

// Brings the peak to 1. The test is written as a negation so that a NaN peak is refused too, as is
// silence, which would otherwise divide by zero.
void normalise(Track& track, const Line& line)
{
    if (!(track.peak() > 1e-7F))
        line.refuse("this layer is silent");
    track.amplify(1 / track.peak());
}

// The order matters: speed comes first because it changes the length, and the filters come last so
// that they also shape the overtones that drive and ring add.
void colour(Track& track, const Line& line)
{
    if (line.find("speed"))
        track = track.atSpeed(std::max(0.05, line.number("speed", 1)));
    if (line.hasWord("reverse"))
        std::ranges::for_each(track.sides, std::ranges::reverse);
    // Levelled beforehand, so that the same drive bends every source alike. With drive 2 a sample
    // of 1 becomes 0.96 and one of 0.5 becomes 0.76, so quiet parts come up towards the peaks.
    if (const double drive = line.number("drive", 0); drive > 0) {
        normalise(track, line);
        for (Samples& side : track.sides)
            std::ranges::transform(
                side, side.begin(), [drive](float sample) { return float(std::tanh(sample * drive)); });
    }
    // The constant 0.3 lets some of the unmodulated sound through.
    if (const double ring = line.number("ring", 0); ring > 0)
        track.shape([ring](std::size_t i) { return 0.3 + std::sin(fullTurn * ring * secondsOf(i)); });
    filter(track, line, "lowpass", &Filter::Outputs::low, 0.7);
    filter(track, line, "highpass", &Filter::Outputs::high, 0.7);
    filter(track, line, "bandpass", &Filter::Outputs::band, 1.5);
}

// Multiplies level, fades, decay and tremolo into one gain for each sample. `tremolo=5` means 5 Hz
// at full depth, while `tremolo=5,0.5` swings between 1 and 0.5.
void envelop(Track& track, const Line& line, bool fillsLoop)
{
    const Glide level(line, "level", "1");
    const auto tremolo = split(line.text("tremolo", "0,0"), ',');
    const Glide tremoloRate(numbersAt(line.where, tremolo[0], '>'));
    const double tremoloDepth = tremolo.size() > 1 ? numberAt(line.where, tremolo[1]) : 1;
    const bool voiced = line.word(0) == "voice";
    // A layer that fills a loop ignores its own attack and release: both fades must last exactly
    // as long as the overlap, or the ends would not add up to an even level.
    const double attack = fillsLoop ? loopOverlap : line.number("attack", voiced ? 0.02 : 0.001);
    const double release = fillsLoop ? loopOverlap : line.number("release", voiced ? 0.06 : 0.01);
    const double decay = line.number("decay", 1e9);
    // Noise overlaps with itself at equal power, a tone at equal height.
    const double fadeShape = fillsLoop && line.word(0) != "tone" ? 0.5 : 1;
    const double length = track.seconds();
    double tremoloTurns = 0;
    track.shape([&](std::size_t i) {
        const double time = secondsOf(i);
        // The phase is summed up step by step, because the rate may glide; rate times time would
        // make it jump. This relies on the samples being visited in order.
        tremoloTurns += tremoloRate.at(time / length) / sampleRate;
        // The lower bounds allow an attack or release of 0. Halfway through an overlap each end
        // stands at 0.5, or at 0.707 with the shape 0.5, whose squares sum to 1. The factor -6.9
        // puts the sound 60 dB down after `decay` seconds.
        const double fade = std::min({1.0, time / std::max(attack, 1e-5), (length - time) / std::max(release, 1e-5)});
        return level.at(time / length) * std::pow(fade, fadeShape) * std::exp(-6.9 * time / decay)
            * (1 - tremoloDepth * (1 - std::cos(fullTurn * tremoloTurns)) / 2);
    });
}

// Lays copies one after another, each `dying` dB quieter than the last. `vary` serves twice: as dB
// of random loss and as semitones of random pitch either way.
Track repeated(const Track& once, const Line& line, platform::Random& random)
{
    const auto count = int(line.number("repeat", 1));
    const Glide every(line, "every", formatNumber(once.seconds()));
    const double jitter = line.number("jitter", 0);
    const double vary = line.number("vary", 0);
    Track all;
    double time = 0;
    for (int i = 0; i < count; ++i) {
        const double gain = fromDecibels(-line.number("dying", 0) * i - random.between(0, vary));
        const Track copy = vary > 0 ? once.atSpeed(std::exp2(random.between(-vary, vary) / 12)) : once;
        // Jitter shifts only this copy, not `time`, so the errors do not pile up. The first copy
        // stays on its mark.
        all.mixIn(copy, samplesIn(time + (i > 0 ? random.between(-jitter, jitter) : 0)), gain);
        // Five copies have four gaps, read at 0, 1/3, 2/3 and 1, so the glide reaches its end on
        // the last gap. What the last round adds is not used.
        time += every.at(i / std::max(1.0, count - 2.0));
    }
    return all;
}

void addEcho(Track& track, double delay, double feedback)
{
    // Echoes are taken from a copy, or each would also repeat those already mixed in. With
    // feedback 0.35 there are four, as the fifth would fall under 0.01; a feedback of 1 or more
    // stops after 39.
    const Track dry = track;
    for (int i = 1; std::pow(feedback, i) > 0.01 && i < 40; ++i)
        track.mixIn(dry, samplesIn(delay * i), std::pow(feedback, i));
}

// Damped delay lines side by side, then two that only smear; the sides differ a little, which gives the width.
void addReverb(Track& track, double amount, double rings)
{
    // Makes room for the tail before anything is computed.
    track.resize(track.size() + samplesIn(rings));
    std::size_t spread = 0;
    for (Samples& side : track.sides) {
        Samples wet(side.size());
        for (const std::size_t base : {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617}) {
            Samples line(base + spread);
            // Chosen so that the tail falls by 60 dB in `rings` seconds. A line of 0.025 s with a
            // ring of 1 s loses 1.5 dB at each pass, and passes 40 times.
            const auto feedback = float(fromDecibels(-60 * secondsOf(line.size()) / rings));
            float damped = 0;
            for (std::size_t i = 0; i < side.size(); ++i) {
                float& slot = line[i % line.size()];
                // The slot still holds the sample from one line length ago and must be read before
                // it is overwritten. The running average dulls each pass, and the tiny constant
                // keeps the decay out of slow denormal numbers.
                wet[i] += slot / 8;
                damped += 0.6F * (slot - damped);
                slot = side[i] + damped * feedback + 1e-20F;
            }
        }
        for (const std::size_t base : {556, 341}) {
            Samples line(base + spread);
            for (std::size_t i = 0; i < wet.size(); ++i) {
                const float delayed = line[i % line.size()];
                // An all-pass: it smears in time without favouring a pitch. `delayed` is copied
                // first because the inner assignment replaces the slot it came from.
                wet[i] = delayed - 0.5F * (line[i % line.size()] = wet[i] + 0.5F * delayed);
            }
        }
        for (std::size_t i = 0; i < side.size(); ++i)
            side[i] += wet[i] * float(amount) * 2;
        spread += 23;
    }
}

void putInRoom(Track& track, const Line& line)
{
    // Fills in a missing second value: `echo=0.3` gives a delay of 0.3 s with feedback 0.35.
    // Without the option the first value is 0, which turns the effect off.
    const auto pair = [&](std::string_view option, double usualSecond) {
        auto values = numbersAt(line.where, line.text(option, "0"));
        values.resize(2, usualSecond);
        return values;
    };
    if (const auto echo = pair("echo", 0.35); echo[0] > 0)
        addEcho(track, echo[0], echo[1]);
    if (const auto reverb = pair("reverb", 0.8); reverb[0] > 0)
        addReverb(track, reverb[0], std::max(0.05, reverb[1]));
    const Glide pan(line, "pan", "0");
    // Only the far side is turned down: at 0.25 the first side drops to 0.75 and the second is
    // untouched. Coming last, the pan moves echo and reverb too.
    for (std::size_t i = 0; line.find("pan") && i < track.size(); ++i) {
        const double place = pan.at(double(i) / double(track.size()));
        track.sides[place > 0 ? 0 : 1][i] *= float(1 - std::abs(place));
    }
}

Track renderLayer(const Line& line, double loopLength)
{
    platform::Random random(seedOf(line));
    // Only the listed sustained kinds are stretched over the loop. A strike or a drum keeps its
    // natural length there.
    const bool fillsLoop
        = loopLength > 0 && !line.find("len") && listed("tone noise crackle voice recording", line.word(0));
    const double seconds
        = fillsLoop ? loopLength + loopOverlap : line.number("len", line.word(0) == "recording" ? 1 : 0.3);
    Track track = source(line, seconds, loopLength, random);
    // `group`, `score` and `say` do not get the wanted length, so `len=` cuts or pads them here. A
    // filling layer is held to the loop plus its overlap, as its fades count on that.
    if (fillsLoop || (line.find("len") && listed("group score say", line.word(0))))
        track.resize(samplesIn(seconds));
    colour(track, line);
    envelop(track, line, fillsLoop);
    // Every layer is as high as every other before its gain, so that a mix can be written without trial and error.
    normalise(track, line);
    // Repeats come after the levelling, so copies that overlap can rise above 1.
    track = repeated(track, line, random);
    putInRoom(track, line);
    return track;
}

} // namespace

Track mixLayers(const Line& parent, double loopLength)
{
    Track mix;
    // `loopLength` is handed on, so layers inside a group can fill the loop too. A line without
    // children gives an empty track.
    for (const Line& line : parent.children)
        mix.mixIn(renderLayer(line, loopLength), samplesIn(line.number("at", 0)), fromDecibels(line.number("gain", 0)));
    return mix;
}

} // namespace studio
