#pragma once

#include "shell/Platform.h"

#include <functional>
#include <optional>

namespace mox {

// The clip that an object of the given name shows; nothing for a name without one.
using ClipFinder = std::function<ClipPtr(std::string_view objectName)>;

// What in a description would stop the objects built from it: a value that is no number, a frame range that the
// object's clip lacks. Nothing when all of it can be trusted.
std::optional<std::string> faultOfObject(const Markup& object, const ClipFinder&);
std::optional<std::string> faultOfScene(const Markup& level, const ClipFinder&);

} // namespace mox
