#pragma once

#include "walk/Player.h"

namespace walk {

// Random play, with a check after each action of what must hold whatever a player does.
void letMonkeyPlay(Player&, int actions);

} // namespace walk
