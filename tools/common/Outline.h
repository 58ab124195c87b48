#pragma once

#include "common/Expression.h"
#include "common/Text.h"

namespace studio {

// Timelines and sound recipes share one notation: a line of words and name=value options, with its children indented.
struct Line {
    using Option = std::pair<std::string, std::string>;

    const std::string& word(std::size_t index) const;
    bool hasWord(std::string_view flag, std::size_t from = 1) const;
    const std::string* find(std::string_view option) const;
    std::string text(std::string_view option, std::string_view fallback = {}) const;
    double number(std::string_view option, double fallback) const;
    const std::string& required(std::string_view option) const;

    // Refuses an option, or a word from the given one on, that is not in the blank-separated list.
    void allowOnly(std::string_view names, std::size_t firstFlag) const;
    [[noreturn]] void refuse(const std::string& message) const { throw SourceError(where, message); }

    Where where;
    std::vector<std::string> words;
    std::vector<Option> options;
    std::vector<Line> children;
};

using Lines = std::vector<Line>;

bool listed(std::string_view blankSeparatedNames, std::string_view name);

// Reads files and works out their "each", "let" and "define" lines. Definitions carry over from file to file.
class OutlineReader {
public:
    Lines read(const Path&);

private:
    void expand(const Lines&, Variables, Lines& out, int depth);
    void expandEach(const Line& header, const Lines& body, Variables, Lines& out, int depth);
    void expandUse(const Line& use, const Line& definition, Lines& out, int depth);

    std::map<std::string, Line> definitions;
};

} // namespace studio
