/*
 * Takes the words of a line one by one from a position that moves forward only. skip tries a word
 * and leaves it if it differs, the other taking calls refuse what does not fit, and finish refuses
 * what is left over.
 */
#include "walk/Words.h"

namespace walk {

bool Words::skip(std::string_view word)
{
    const bool found = more() && words[next] == word;
    next += found;
    return found;
}

std::string Words::word()
{
    if (!more())
        refuse("a word is missing");
    return words[next++];
}

std::string Words::oneOf(std::string_view blankSeparatedChoices)
{
    std::string chosen = word();
    if (!studio::listed(blankSeparatedChoices, chosen))
        refuse(studio::inQuotes(chosen) + " is not one of: " + std::string(blankSeparatedChoices));
    return chosen;
}

int Words::whole(int least, int most)
{
    const double value = number();
    // The range is checked before the conversion to int, so the cast cannot overflow; 2.5 is
    // refused, while 2.0 passes.
    if (value != std::floor(value) || value < least || value > most)
        refuse("expected a whole number from " + std::to_string(least) + " to " + std::to_string(most));
    return int(value);
}

platform::Store::Value Words::value()
{
    if (skip("true"))
        return true;
    if (skip("false"))
        return false;
    return whole(-1'000'000'000);
}

std::string Words::rest() const
{
    std::string text;
    // Joins with single blanks, whatever spacing the line had.
    for (std::size_t i = next; i < words.size(); ++i)
        text += (i > next ? " " : "") + words[i];
    return text;
}

std::string Words::takeRest()
{
    std::string text = rest();
    next = words.size();
    return text;
}

void Words::finish() const
{
    if (more())
        refuse(studio::inQuotes(rest()) + " is not understood");
}

} // namespace walk
