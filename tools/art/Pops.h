#pragma once

#include "art/BakedArt.h"
#include "art/Difference.h"

namespace studio {

// Two frames in a row, as the game plays them, between which something jumps, changes size or design, appears or
// vanishes. A run of such pairs at one place is one pop.
struct Pop {
    std::string clip;
    std::string animation;
    int before = 0; // The frame shown before.
    int after = 0; // The first frame that differs.
    int through = 0; // The last frame of the run.
    std::vector<std::string> takesOver; // The clips that the script has removed as the animation begins.
    Change::Kind kind = Change::Kind::NewDesign;
    Rect box; // On the stage.
    double area = 0; // In square units of the stage, over the whole run.
    double figure = 0; // How far a jump went, in units; for a change of size, by what factor.
};

// Every clip whose name passes the test, compared frame by frame where the game plays them in a row: within each
// animation, round each loop, into each animation from the clip's rest, and into a clip's picture from those that
// it takes over. Cuts are skipped. The worst come first.
std::vector<Pop> findPops(const BakedArt&, const std::function<bool(const std::string& clip)>& wanted);

// One line for a person: where to look, and what to look for.
std::string describe(const Pop&);

} // namespace studio
