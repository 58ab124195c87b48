#pragma once

#include "sound/Track.h"

namespace studio {

struct MasteredSound {
    Where where;
    std::string kind; // "effect", "music" or "loop".
    std::string id;
    Track track;
    double loudness = 0; // LUFS: of the loudest fifth of a second for an effect, of the whole for the rest.
    std::vector<double> barLines; // Of a loop from a score, in seconds.

    bool loops() const { return kind != "effect"; }
};

// Mixes one recipe, levels it to the loudness of its kind, and gives it its lead-in or closes its loop.
MasteredSound master(const Line& recipe);

// A loop is coded so that it wraps without a tick.
platform::Bytes encodeMp3(const Track&, bool wraps);

} // namespace studio
