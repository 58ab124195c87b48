#pragma once

#include "common/SourceError.h"

#include <map>
#include <vector>

namespace studio {

// An object's row in the game's descriptions: where the game puts the clip, and which frames it will ask for.
struct Description {
    struct Animation {
        Where where;
        std::string name;
        int first = 1;
        int last = 0; // 0 for the clip's last frame.
        bool loops = false;
    };

    Where where;
    double x = 0;
    double y = 0;
    std::vector<Animation> animations;
};

using Descriptions = std::map<std::string, Description, std::less<>>;

// By object name, for a content number or for the built-in clips.
Descriptions readDescriptions(const Path& project, int content);

} // namespace studio
