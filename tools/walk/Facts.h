/*
 * Declares tests of the running game that give a verdict together with what was seen.
 */
#pragma once

#include "walk/Words.h"

namespace walk {

struct Observation {
    bool holds;
    std::string saw;
};

using Fact = std::function<Observation(Player&)>;

Fact readFact(Words&);

std::string currentPlace();
bool isShown(std::string_view clipOrObjectName);

} // namespace walk
