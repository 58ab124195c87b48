/*
 * Turns recipe lines and scores into tracks, through FluidSynth for notes and through espeak-ng
 * and sox for speech. Notes, drums and recordings differ in font, bank and program, then share one
 * path: a text of keys becomes MIDI events, and a synthesizer made for that call renders them. A
 * score brings its events ready made and goes straight to its synthesizer. Rendering sorts the
 * events by time, fills the track up to each one before sending it, and trims the silent end.
 * Synthesizers share nothing but the lock held while one is set up.
 */
#include "sound/Sampler.h"

#include "common/Files.h"
#include "platform/headless/TemporaryFolder.h"

#include <algorithm>
#include <fluidsynth.h>
#include <mutex>

namespace studio {

namespace {

// The upper four bits of a status byte; the lower four carry the channel.
constexpr std::uint8_t noteOff = 0x80, noteOn = 0x90, controller = 0xb0, programChange = 0xc0, pitchBend = 0xe0;
constexpr std::uint8_t drumChannel = 9;
// In semitones either way; the bend values and the synthesizer's wheel range must both use it.
constexpr int bendRange = 24;

// A new one for every layer, so that no layer depends on what was played before it.
class Synthesizer {
public:
    Synthesizer(const char* font, bool hall)
    {
        const std::scoped_lock lock(setUp);
        for (const int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
        // The synthesizer reads these settings as it is created, so they have to be in place
        // before it.
        settings.reset(new_fluid_settings());
        fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings.get(), "synth.reverb.active", hall);
        synth.reset(new_fluid_synth(settings.get()));
        if (fluid_synth_sfload(synth.get(), (Path(MOX_SOUND_FONTS) / font).c_str(), 1) == FLUID_FAILED)
            throw std::runtime_error(std::string("cannot load the sound font ") + font);
    }

    // Times must not run backwards, or the track would shrink between events, hence the sort. It
    // is stable, so events at the same moment keep the order they were given in.
    Track play(std::vector<MidiEvent> events, double tail)
    {
        std::ranges::stable_sort(events, {}, &MidiEvent::time);
        Track track;
        const auto renderUntil = [&](double time) {
            const std::size_t done = track.size();
            track.resize(samplesIn(time));
            // Writes only the new stretch, from `done` on; the pointers are fetched after the
            // resize, which may have moved the samples.
            fluid_synth_write_float(synth.get(), int(track.size() - done), track.sides[0].data(), int(done), 1,
                track.sides[1].data(), int(done), 1);
        };
        for (const MidiEvent& event : events) {
            renderUntil(event.time);
            send(event);
        }
        renderUntil(track.seconds() + tail);
        track.trimSilentTail();
        return track;
    }

    fluid_synth_t* get() const { return synth.get(); }

private:
    void send(const MidiEvent& event)
    {
        const int channel = event.status & 0x0f;
        switch (event.status & 0xf0) {
        case noteOff: fluid_synth_noteoff(get(), channel, event.first); break;
        case noteOn: fluid_synth_noteon(get(), channel, event.first, event.second); break;
        case controller: fluid_synth_cc(get(), channel, event.first, event.second); break;
        case programChange: fluid_synth_program_change(get(), channel, event.first); break;
        // Two seven-bit halves, the low one first: 64 and 0 give 8192, which is no bend.
        case pitchBend: fluid_synth_pitch_bend(get(), channel, event.second << 7 | event.first); break;
        default: break;
        }
    }

    // Held by the constructor alone, so layers can still render side by side.
    static inline std::mutex setUp;
    // Declared before the synthesizer, and so deleted after it, as the synthesizer uses the
    // settings as long as it lives.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings {nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth {nullptr, delete_fluid_synth};
};

constexpr const char* instruments = "FluidR3_GM.sf2";
constexpr const char* recordings = "FluidR3_GS.sf2";

// "C4" is 60; sharps and flats are written Cs4 and Eb4; a plain number stands for itself.
std::uint8_t keyAt(const Where& where, std::string_view name)
{
    // The letter's place in the text is its semitone above C: D is 2, F is 5, B is 11. Whatever is
    // not such a letter is read as a number.
    const std::size_t step = name.empty() ? std::string::npos : std::string_view("C D EF G A B").find(name[0]);
    if (step == std::string::npos)
        return std::uint8_t(std::clamp(numberAt(where, name), 0.0, 127.0));
    const int accidental = name.substr(1).starts_with('s') ? 1 : name.substr(1).starts_with('b') ? -1 : 0;
    // Eb4 is 4 - 1 + 12 * (4 + 1) = 63.
    return std::uint8_t(int(step) + accidental + 12 * (int(numberAt(where, name.substr(accidental ? 2 : 1))) + 1));
}

// In `keys`, '>' parts chords that start `step` seconds apart, '+' joins the keys of one chord,
// and "-" is a rest that still takes its step. Each key is held for `held` seconds, so chords
// overlap where `step` is shorter.
Track perform(const Line& line, const char* font, int bank, int program, std::string_view keys, double held)
{
    const std::uint8_t channel = bank == 128 ? drumChannel : 0;
    const double step = line.number("step", held);
    // Never 0, since a note-on with velocity 0 means note-off in MIDI.
    const auto velocity = std::uint8_t(std::clamp(line.number("velocity", 100), 1.0, 127.0));
    std::vector<MidiEvent> events;
    double time = 0;
    for (const std::string& chord : split(keys, '>')) {
        for (const std::string& key : chord == "-" ? std::vector<std::string>() : split(chord, '+')) {
            events.push_back({time, std::uint8_t(noteOn | channel), keyAt(line.where, key), velocity});
            // Let go 2 ms early, so that a key repeated every 0.25 s and held as long goes off at
            // 0.248 s, before it is struck again.
            events.push_back({time + held - 0.002, std::uint8_t(noteOff | channel), keyAt(line.where, key), 0});
        }
        time += step;
    }
    const Glide bend(line, "bend", "0");
    // The glide is cut into 200 steps from the first chord's start to the end of the last one's
    // hold, which is at `time - step + held`.
    const int bendCount = line.find("bend") ? 200 : 0;
    for (int i = 0; i < bendCount; ++i) {
        const double progress = double(i) / bendCount;
        // A bend of 12 semitones gives 8192 + 4096 = 12288, sent as 0 and 96. The full 24 would
        // give 16384, one more than 14 bits hold, hence the clamp.
        const int value = std::clamp(int(8192 + bend.at(progress) * 8192 / bendRange), 0, 16383);
        // Put in front, so that the stable sort sends the bend at time 0 before the note that
        // starts there.
        events.insert(events.begin(),
            {progress * (time - step + held), std::uint8_t(pitchBend | channel), std::uint8_t(value & 0x7f),
                std::uint8_t(value >> 7)});
    }
    Synthesizer synthesizer(font, false);
    // The 1 is the id that FluidSynth gives to the first font loaded.
    if (fluid_synth_program_select(synthesizer.get(), channel, 1, bank, program) == FLUID_FAILED)
        line.refuse("the sound font has no such instrument");
    fluid_synth_pitch_wheel_sens(synthesizer.get(), channel, bendRange);
    return synthesizer.play(std::move(events), line.number("tail", 1.5));
}

} // namespace

Track playScore(const Piece& piece)
{
    // Only scores get the reverb; the instruments come from the program changes among the events.
    return Synthesizer(instruments, true).play(piece.events, 3);
}

Track playNotes(const Line& line)
{
    const auto program = int(numberAt(line.where, line.required("program")));
    return perform(
        line, instruments, int(line.number("bank", 0)), program, line.required("keys"), line.number("len", 0.25));
}

Track playDrum(const Line& line)
{
    // FluidSynth keeps drum kits in bank 128, with the kit as the program.
    return perform(line, instruments, 128, int(line.number("kit", 0)), line.required("keys"), line.number("len", 0.25));
}

Track playRecording(const Line& line, double seconds)
{
    // Bank and program.
    static const std::map<std::string, std::pair<int, int>> known {{"string-scrape", {1, 120}}, {"key-click", {1, 121}},
        {"rain", {1, 122}}, {"dog", {1, 123}}, {"telephone", {1, 124}}, {"engine", {1, 125}}, {"laughter", {1, 126}},
        {"machine-gun", {1, 127}}, {"string-slap", {2, 120}}, {"thunder", {2, 122}}, {"gallop", {2, 123}},
        {"door-creak", {2, 124}}, {"brakes", {2, 125}}, {"scream", {2, 126}}, {"laser", {2, 127}}, {"wind", {3, 122}},
        {"bird", {3, 123}}, {"door-slam", {3, 124}}, {"car-pass", {3, 125}}, {"punch", {3, 126}},
        {"explosion", {3, 127}}, {"stream", {4, 122}}, {"scratch", {4, 124}}, {"crash", {4, 125}},
        {"heartbeat", {4, 126}}, {"bubbles", {5, 122}}, {"wind-chimes", {5, 124}}, {"siren", {5, 125}},
        {"footsteps", {5, 126}}, {"train", {6, 125}}, {"jet", {7, 125}}, {"starship", {8, 125}}};
    // Checked first so that a wrong name is refused at its line, where `at` would throw without
    // saying where.
    if (!known.contains(line.word(1)))
        line.refuse("unknown recording " + inQuotes(line.word(1)));
    const auto [bank, program] = known.at(line.word(1));
    return perform(line, recordings, bank, program, line.text("keys", "60"), seconds);
}

Track speak(const Line& line)
{
    const platform::TemporaryFolder folder;
    const Path spoken = folder.path() / "spoken.wav";
    const Path raw = folder.path() / "spoken.f32";
    // The "--" ends the options, so a text that starts with a dash is still spoken.
    runProgram({"espeak-ng", "-v", line.text("as", "en-us"), "-s", line.text("rate", "160"), "-p",
        line.text("pitch", "50"), "-a", "70", "-z", "-w", spoken, "--", line.word(1)});
    // With -R sox dithers the same way on each run. The .f32 output is bare floats without a
    // header, which is why the bytes can be copied straight into samples.
    runProgram({"sox", "-R", spoken, "-r", std::to_string(sampleRate), "-c", "1", raw});
    const platform::Bytes bytes = platform::readFile(raw);
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    Track track = Track::mono(samples);
    track.trimSilentTail();
    return track;
}

} // namespace studio
