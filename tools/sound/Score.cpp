/*
 * Reads an ABC score by having abc2midi turn it into a MIDI file and parsing that. Events and
 * tempo changes are first gathered in beats, because a tempo in one track holds for all the
 * others; only when the whole file is read are beats turned into seconds. Any complaint from
 * abc2midi, or voices of unequal length, ends in a SourceError.
 */
#include "common/Files.h"
#include "platform/headless/TemporaryFolder.h"
#include "sound/Sampler.h"

#include <algorithm>

namespace studio {

namespace {

using platform::ByteReader;

std::uint32_t bigEndian(ByteReader& in, int byteCount)
{
    std::uint32_t value = 0;
    while (byteCount-- > 0)
        value = value << 8 | in.get<std::uint8_t>();
    return value;
}

// Seven bits to a byte, the top bit set while more follow: 0x83 0x60 is 3 * 128 + 96 = 480.
// Starting from 0x80 makes the loop read at least one byte.
std::uint32_t variableLength(ByteReader& in)
{
    std::uint32_t value = 0;
    for (std::uint8_t byte = 0x80; byte & 0x80;) {
        byte = in.get<std::uint8_t>();
        value = value << 7 | (byte & 0x7f);
    }
    return value;
}

// As abc2midi writes it: every event with its status, and times in beats until the tempos are applied.
struct MidiFile {
    explicit MidiFile(platform::ByteView bytes)
    {
        ByteReader in(bytes);
        // The tag, the length, the format and the track count come before the ticks.
        in.take(12);
        ticksPerBeat = bigEndian(in, 2);
        while (!in.remaining().empty()) {
            in.take(4);
            readVoice(ByteReader(in.take(bigEndian(in, 4))));
        }
    }

    // Adds one track's events, and its length if it plays any note; a track with only tempos is no
    // voice. The length is rounded to a quarter of a beat, leaning down: 16.1 beats become
    // round(64.2) / 4 = 16.
    void readVoice(ByteReader in)
    {
        constexpr std::uint8_t meta = 0xff, setTempo = 0x51, timeSignature = 0x58;
        double beat = 0;
        bool sounds = false;
        while (!in.remaining().empty()) {
            beat += variableLength(in) / ticksPerBeat;
            const auto status = in.get<std::uint8_t>();
            const auto first = in.get<std::uint8_t>();
            if (status == meta) {
                ByteReader data(in.take(variableLength(in)));
                // Given in microseconds per quarter note: 500000 is 0.5 s. One at beat 0 replaces
                // the entry that the map starts with.
                if (first == setTempo)
                    secondsPerBeat[beat] = bigEndian(data, 3) / 1e6;
                if (first == timeSignature) {
                    // Counted in quarter notes, the lower figure being stored as a power of two:
                    // 6/8 comes as 6 and 3, and gives 6 * 4 / 8 = 3.
                    const double upper = data.get<std::uint8_t>();
                    beatsPerBar = upper * 4 / std::exp2(data.get<std::uint8_t>());
                }
                continue;
            }
            // Program change (0xc0) and channel pressure (0xd0) have a single data byte; reading a
            // second would swallow the next event's time.
            const bool oneByte = (status & 0xe0) == 0xc0;
            events.push_back({beat, status, first, oneByte ? std::uint8_t(0) : in.get<std::uint8_t>()});
            sounds |= (status & 0xf0) == 0x90;
        }
        // A voice is closed a few ticks after its last bar line.
        if (sounds)
            voiceLengths.push_back(std::round(beat * 4 - 0.2) / 4);
    }

    // Adds up the stretches between tempo changes: at 0.5 s a beat, and 0.25 from beat 4 on, beat
    // 6 falls at 4 * 0.5 + 2 * 0.25 = 2.5 s.
    double secondsAt(double beat) const
    {
        double seconds = 0;
        for (auto change = secondsPerBeat.begin(); change != secondsPerBeat.end() && change->first < beat; ++change) {
            const auto next = std::next(change);
            seconds += ((next == secondsPerBeat.end() ? beat : std::min(beat, next->first)) - change->first)
                * change->second;
        }
        return seconds;
    }

    double ticksPerBeat = 480;
    double beatsPerBar = 4;
    // MIDI's own default tempo. Without an entry at 0, the beats before the first change would
    // take no time.
    std::map<double, double> secondsPerBeat {{0, 0.5}};
    std::vector<MidiEvent> events;
    std::vector<double> voiceLengths;
};

void refuseComplaints(const Path& abcFile, const std::string& output)
{
    constexpr std::string_view marker = " in line-char ";
    for (const std::string& line : split(output, '\n')) {
        if (!line.starts_with("Error") && !line.starts_with("Warning"))
            continue;
        const std::size_t at = line.find(marker);
        const auto number
            = at == std::string::npos ? 1 : toNumber(split(line.substr(at + marker.size()), '-')[0]).value_or(1);
        throw SourceError({abcFile, int(number)}, line);
    }
}

} // namespace

Piece readScore(const Path& abcFile)
{
    readSource(abcFile);
    const platform::TemporaryFolder folder;
    const Path midiFile = folder.path() / "score.mid";
    refuseComplaints(abcFile, runProgram({"abc2midi", std::filesystem::absolute(abcFile), "-o", midiFile}));

    const MidiFile midi(platform::readFile(midiFile));
    std::string lengths;
    for (const double beats : midi.voiceLengths)
        lengths += " " + formatNumber(beats);
    // Emptiness is tested first, as min and max need at least one voice. The lengths are rounded
    // to quarters, so they compare exactly.
    if (lengths.empty() || std::ranges::min(midi.voiceLengths) != std::ranges::max(midi.voiceLengths))
        throw SourceError({abcFile}, "the voices must be equally long; in quarter notes they are" + lengths);

    Piece piece {midi.events, midi.secondsAt(midi.voiceLengths[0]), {}};
    for (double beat = midi.beatsPerBar; beat <= midi.voiceLengths[0] + 1e-9; beat += midi.beatsPerBar)
        piece.barLines.push_back(midi.secondsAt(beat));
    // The events still stand track after track, not in order of time; the synthesizer sorts them.
    for (MidiEvent& event : piece.events)
        event.time = midi.secondsAt(event.time);
    return piece;
}

} // namespace studio
