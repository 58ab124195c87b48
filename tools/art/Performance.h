#pragma once

#include "art/Key.h"

namespace studio {

// A rig at one moment.
struct Posture {
    static Posture atRest(const Rig&);

    std::vector<std::vector<double>> values; // By part, then by channel.
    std::vector<Look> looks;
};

// Plays a choreography forwards from a posture.
class Performance {
public:
    Performance(Choreography, const Posture& start);

    // Times must not go backwards.
    Posture at(double time);

private:
    // A new absolute key takes over from the last; additive ones pile up on top, and sink into the base when done.
    struct Track {
        void settle(double time);
        void begin(const Key&);
        double valueAt(double time) const;

        double base = 0;
        const Key* glide = nullptr;
        double glideFrom = 0;
        double sunkDuringGlide = 0;
        std::vector<const Key*> layers = {};
    };

    Choreography choreography;
    std::size_t nextKey = 0;
    std::size_t nextSwitch = 0;
    std::vector<std::vector<Track>> tracks;
    Posture posture;
};

} // namespace studio
