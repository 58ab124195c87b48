#pragma once

#include "sound/Track.h"

namespace studio {

struct MidiEvent {
    double time = 0; // Seconds.
    std::uint8_t status = 0;
    std::uint8_t first = 0;
    std::uint8_t second = 0;
};

struct Piece {
    std::vector<MidiEvent> events;
    double length = 0; // To the last bar line; the last notes ring on beyond it.
    std::vector<double> barLines; // Seconds, from the first after the start to the last.
};

// Refuses a score that abc2midi complains about, or whose voices differ in length.
Piece readScore(const Path& abcFile);

// The layers that are played on the sound fonts' recordings.
Track playScore(const Piece&);
Track playNotes(const Line&);
Track playDrum(const Line&);
Track playRecording(const Line&, double seconds);

Track speak(const Line&);

} // namespace studio
