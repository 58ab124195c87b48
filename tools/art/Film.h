#pragma once

#include "art/Descriptions.h"
#include "art/Layout.h"

#include <set>

namespace studio {

// A clip with every frame worked out, still in stage coordinates and still made of drawings.
struct Film {
    struct Animation {
        std::string name;
        int first = 1;
        int last = 1;
        int liveLength = 0; // Of the inner loop that keeps a single frame moving.
        std::map<std::string, int> company = {}; // For its strip: the frames of other clips, 0 for one that is gone.
        bool loops = false;
        std::string from = {}; // The animation on whose last frame this one begins, if not on the rest.
        std::optional<Rect> view = {}; // For its strip: the part of the stage it shows, if not where the clip draws.
        std::set<std::string> playingOn = {}; // Those of the company that play on from their frame ("NAME:N..").
    };

    std::string name;
    Where where;
    Matrix toStage; // How the game places the clip.
    std::optional<Rect> declaredBounds; // In the clip's own units.
    std::optional<Rect> window; // The part of the stage that can ever be seen.
    std::vector<Picture> frames;
    std::set<int> cuts; // Frames that begin a new view of the scene on purpose, so that nothing pops there.

    // For sheets and cards.
    std::vector<Animation> animations;
    int openingFrame = 0; // 0 for a clip that is not in the opening picture.
    std::optional<std::vector<std::string>> seenOver;
};

// The film of a "clip" line, after the films of its live frames. Refuses a clip that falls short of its description.
std::vector<Film> shoot(Library&, const Line& clip, const Descriptions&, const Rect& defaultWindow);

// The name of the clip that an object name stands for; any other name is a clip's own.
std::string clipNameOf(const std::string& name);

} // namespace studio
