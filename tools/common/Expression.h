#pragma once

#include "common/SourceError.h"

#include <map>
#include <string_view>

namespace studio {

using Variables = std::map<std::string, std::string, std::less<>>;

// Replaces each {name} by the variable's text and each {arithmetic} by its value.
// What rand() gives depends only on the seed, so an edit elsewhere in a file never reshuffles a line.
std::string substitute(const Where&, std::string_view text, const Variables&, std::uint64_t seed);

} // namespace studio
