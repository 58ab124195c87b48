#pragma once

#include <functional>
#include <string_view>

namespace platform {

// One line on stderr, for something the player should know.
void report(std::string_view message);

// One line for developers; shown only while the environment has MOX_TRACE.
void trace(std::string_view message);

// A mistake in a script or its data that the game survives: a trace, and a fault to whoever counts them. The
// headless host counts them, so that a walkthrough fails on one.
void fault(std::string_view message);

// Hears every fault until it is replaced; an empty one hears nothing.
void countFaults(std::function<void(std::string_view)>);

} // namespace platform
