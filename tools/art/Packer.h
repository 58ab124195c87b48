#pragma once

#include "art/Film.h"
#include "platform/Pack.h"

namespace studio {

// Bakes the films' drawings into sprites and their frames into placements, with each clip's place on the stage undone.
platform::Pack packFilms(const std::vector<Film>&);

} // namespace studio
