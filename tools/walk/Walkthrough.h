#pragma once

#include "walk/Words.h"

namespace walk {

struct Case {
    struct Step {
        studio::Where where;
        std::function<void(Player&)> run;
    };

    studio::Where where;
    std::string name;
    Setup setup = {};
    std::vector<Step> steps = {};
};

// Throws SourceError for a file that cannot be read or a line that is not understood.
std::vector<Case> readWalkthrough(const studio::Path&);

// Nothing when the case holds; otherwise the line that says where and why not.
std::optional<std::string> play(const Case&);

} // namespace walk
