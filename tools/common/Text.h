#pragma once

#include "common/SourceError.h"

#include <optional>
#include <string_view>
#include <vector>

namespace studio {

std::vector<std::string> split(std::string_view text, char separator);
std::optional<double> toNumber(std::string_view);
double numberAt(const Where&, std::string_view);
std::vector<double> numbersAt(const Where&, std::string_view, char separator = ',');
std::string formatNumber(double, int significantDigits = 7);
std::string inQuotes(std::string_view);

// Splits at blanks. Double quotes keep blanks together and are dropped; a word that is just "#" starts a comment.
std::vector<std::string> wordsAt(const Where&, std::string_view line);

} // namespace studio
