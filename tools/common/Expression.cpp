/*
 * Works out what stands between braces in a text and puts the result in its place. For each pair
 * of braces, substitute first looks for a variable of that name; failing that, a fresh Evaluator
 * parses the inside by recursive descent, from sum through product to factor and, at a bracket,
 * call. These methods share the view rest and take what they have read off its front, so whole can
 * tell by what is left whether the text was understood to its end.
 */
#include "common/Expression.h"

#include "common/Text.h"
#include "platform/Geometry.h"
#include "platform/Random.h"

namespace studio {

namespace {

class Evaluator {
public:
    Evaluator(const Where& place, std::string_view text, const Variables& known, std::uint64_t seed)
        : where(place)
        , rest(text)
        , variables(known)
        , random(seed)
    {
    }

    double whole()
    {
        const double value = sum();
        if (!rest.empty())
            throw SourceError(where, "cannot work out " + inQuotes(rest));
        return value;
    }

private:
    bool skip(char letter)
    {
        const bool found = rest.starts_with(letter);
        rest.remove_prefix(found);
        return found;
    }

    double sum()
    {
        double value = product();
        // Works from left to right, so 7-2-1 gives 4. On a minus, the comma operator drops the
        // sign before product reads on.
        while (rest.starts_with('+') || rest.starts_with('-'))
            value += skip('+') ? product() : -(skip('-'), product());
        return value;
    }

    double product()
    {
        for (double value = factor();;) {
            if (skip('*'))
                value *= factor();
            else if (skip('/'))
                value /= factor();
            else if (skip('%'))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    double factor()
    {
        if (skip('-'))
            return -factor();
        const std::string_view word = rest.substr(0, rest.find_first_of("+-*/%(),"));
        rest.remove_prefix(word.size());
        if (skip('('))
            return call(word);
        // A variable's text must be a plain number here: with n set to 1+2, {n*2} is refused,
        // while {n} alone puts in 1+2 as it stands.
        const auto variable = variables.find(word);
        return numberAt(where, variable == variables.end() ? word : variable->second);
    }

    double call(std::string_view name)
    {
        const double a = sum();
        const double b = skip(',') ? sum() : 0;
        if (!skip(')'))
            throw SourceError(where, "a bracket is not closed");
        // The whole table is worked out at each call, so random.between runs even for sin or a
        // plain bracket.
        const std::map<std::string_view, double> results {{"", a}, {"rand", random.between(a, b)},
            {"sin", std::sin(a * platform::radiansPerDegree)}, {"cos", std::cos(a * platform::radiansPerDegree)},
            {"floor", std::floor(a)}, {"abs", std::abs(a)}, {"min", std::min(a, b)}, {"max", std::max(a, b)},
            {"pow", std::pow(a, b)}};
        if (!results.contains(name))
            throw SourceError(where, "unknown function " + inQuotes(name));
        return results.at(name);
    }

    const Where& where;
    std::string_view rest;
    const Variables& variables;
    platform::Random random;
};

} // namespace

std::string substitute(const Where& where, std::string_view text, const Variables& variables, std::uint64_t seed)
{
    std::string result;
    for (std::size_t open = 0; (open = text.find('{')) != std::string_view::npos;) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            throw SourceError(where, "a brace is not closed (there are no blanks inside braces)");
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        const auto variable = variables.find(inside);
        result += text.substr(0, open);
        // Each arithmetic brace takes the next seed, so two equal rand calls in one text start
        // from different seeds. A brace that names a variable uses none up.
        result += variable != variables.end() ? variable->second
                                              : formatNumber(Evaluator(where, inside, variables, ++seed).whole());
        // The search goes on behind the closing brace, so braces in a variable's text are not
        // filled in again.
        text.remove_prefix(close + 1);
    }
    return result + std::string(text);
}

} // namespace studio
