#pragma once

#include <string_view>

namespace platform {

// One line on stderr, for something the player should know.
void report(std::string_view message);

// One line for developers; shown only while the environment has MOX_TRACE.
void trace(std::string_view message);

} // namespace platform
