/*
 * Splits texts into pieces and converts numbers from and to text. toNumber answers bad input with
 * an empty optional; numberAt, and numbersAt through it, turn that into a SourceError that names
 * the place.
 */
#include "common/Text.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace studio {

std::vector<std::string> split(std::string_view text, char separator)
{
    // Starts with one piece, so a text without separators comes back whole and "a,,b" gives three
    // pieces, the middle one empty.
    std::vector<std::string> pieces(1);
    for (const char letter : text)
        letter == separator ? void(pieces.emplace_back()) : pieces.back().push_back(letter);
    return pieces;
}

std::optional<double> toNumber(std::string_view text)
{
    // from_chars accepts a leading minus but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so 12px is refused, and so are inf and nan, which from_chars
    // would accept.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return {};
    return value;
}

double numberAt(const Where& where, std::string_view text)
{
    if (const auto value = toNumber(text))
        return *value;
    throw SourceError(where, inQuotes(text) + " is not a number");
}

std::vector<double> numbersAt(const Where& where, std::string_view text, char separator)
{
    std::vector<double> numbers;
    for (const std::string& piece : split(text, separator))
        numbers.push_back(numberAt(where, piece));
    return numbers;
}

std::string formatNumber(double value, int significantDigits)
{
    std::ostringstream text;
    text.precision(significantDigits);
    // Rounding leftovers, such as the 1.2e-16 that the sine of 180 degrees gives, come out as 0.
    text << (std::abs(value) < 1e-6 ? 0 : value);
    return text.str();
}

std::string inQuotes(std::string_view text)
{
    return '"' + std::string(text) + '"';
}

std::vector<std::string> wordsAt(const Where& where, std::string_view line)
{
    std::vector<std::string> words;
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char letter = line[i];
        if (!quoted && std::isspace(static_cast<unsigned char>(letter))) {
            inWord = false;
            continue;
        }
        // At the start of a line #note is a comment too; later on the sign must stand alone, so
        // the word #ff0000 survives.
        if (!inWord && letter == '#' && (words.empty() || i + 1 == line.size() || line[i + 1] == ' '))
            break;
        if (!inWord)
            words.emplace_back();
        inWord = true;
        letter == '"' ? void(quoted = !quoted) : words.back().push_back(letter);
    }
    if (quoted)
        throw SourceError(where, "a quote is not closed");
    return words;
}

} // namespace studio
