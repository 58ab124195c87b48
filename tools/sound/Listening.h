#pragma once

#include "sound/Track.h"

#include <optional>

namespace studio {

// Where a loop comes round to its start.
struct Seam {
    double jump = 0; // dB that the level moves at the wrap, beyond the most it moves at any of the piece's bar lines.
    double hole = 0; // Seconds of near silence either side of the wrap.
    double click = 0; // dB that the high band at the wrap stands over the loop's own loudest high band.
};

// See signatureOf.
using Signature = std::vector<float>;

// What a listener would hear of a sound as the game plays it, in the terms that a mixing desk shows.
struct Listening {
    double loudness = 0; // Integrated, LUFS; a loop is measured as it goes round.
    double truePeak = 0; // dBTP, between the samples as well as on them.
    double dc = 0; // dBFS, of the side further from zero.
    double correlation = 1; // Of left and right: 1 is the same on both sides.
    std::optional<Seam> seam; // For music and loops.
    Signature signature;
};

// For a loop, barLines are its bar lines in seconds; without them every tenth of a second stands in.
Listening listen(const Track& heard, bool loops, const std::vector<double>& barLines = {});

// The true peak envelope: the highest of the four times oversampled signal around each sample, on either side.
std::vector<float> truePeaks(const Track&, bool loops);

// The mean difference in dB between two signatures: under a few dB is as good as the same sound.
double spectralDistance(const Signature&, const Signature&);

std::string signatureText(const Signature&);
Signature readSignature(std::string_view text);

// The limits past which the bake refuses a sound.
namespace bounds {
constexpr double dc = -60;
constexpr double truePeak = -1;
constexpr double seamJump = 6;
constexpr double seamHole = 0.15;
constexpr double seamClick = 6;
constexpr double nearTwin = 5.5;
} // namespace bounds

// Names the first figure past its bound, or nothing.
std::optional<std::string> faultOf(const Listening&);

// "LUFS, dBTP, DC, correlation" and for a loop its seam, in a few words for a caption or a table.
std::string summary(const Listening&);

} // namespace studio
