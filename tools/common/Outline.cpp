/*
 * Turns an indented text into a tree of lines and works out its "define", "let" and "each" lines.
 * parseFile builds the raw tree; expand then fills in the values of each line and stores a
 * definition, sets variables, repeats a body or hands the line to out. expand, expandEach and
 * expandUse call one another and pass the depth along, which bounds the recursion. Variables
 * travel by value, so a change ends with its block, while definitions belong to the reader and
 * last from one read to the next.
 */
#include "common/Outline.h"

#include "common/Files.h"

#include <algorithm>

namespace studio {

namespace {

Line parseLine(const Where& where, std::string_view text)
{
    Line line {where, {}, {}, {}};
    for (std::string& word : wordsAt(where, text)) {
        // Only the first equals sign divides: a=b=c is option a with the value b=c, and =x stays a
        // word. Quotes are already gone here, so they do not keep a word from becoming an option.
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos || equals == 0)
            line.words.push_back(std::move(word));
        else
            line.options.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    }
    return line;
}

Lines parseFile(const Path& file)
{
    Lines top;
    // The chain of lines that the next one may belong to, outermost first, each with its indent.
    // The pointers stay valid because a list only grows once its own lines have been popped from
    // here.
    std::vector<std::pair<std::size_t, Line*>> open;
    Where where {file, 0};
    for (const std::string& text : split(readSource(file), '\n')) {
        ++where.line;
        Line line = parseLine(where, text);
        if (line.words.empty() && line.options.empty())
            continue;
        const std::size_t indent = text.find_first_not_of(' ');
        // After indents 0, 4 and 8, a line at 4 pops the 8 and the 4 and becomes a child of the
        // line at 0.
        while (!open.empty() && open.back().first >= indent)
            open.pop_back();
        if (line.words.empty() && !open.empty()) {
            // An indented line of options alone continues the line above it.
            std::ranges::move(line.options, std::back_inserter(open.back().second->options));
            continue;
        }
        Lines& siblings = open.empty() ? top : open.back().second->children;
        open.emplace_back(indent, &siblings.emplace_back(std::move(line)));
    }
    return top;
}

Line withValues(const Line& raw, const Variables& variables)
{
    // The seed comes from the variables' values and the line's raw text up to the piece being
    // filled. So the same line in an "each" can draw anew for each item, and two equal rand
    // options in one line get different seeds, yet moving the line changes nothing.
    std::string context;
    for (const auto& [name, value] : variables)
        context += value + " ";
    const auto fill = [&](const std::string& text) {
        context += text;
        return substitute(raw.where, text, variables, platform::checksum(context));
    };
    Line line {raw.where, {}, {}, {}};
    for (const std::string& word : raw.words)
        line.words.push_back(fill(word));
    for (const auto& [name, value] : raw.options)
        line.options.emplace_back(name, fill(value));
    return line;
}

std::vector<std::string> itemsOf(const Line& each)
{
    std::vector<std::string> items;
    // The items follow the three words "each NAME in".
    for (std::size_t i = 3; i < each.words.size(); ++i) {
        const std::string& word = each.words[i];
        const std::size_t dots = word.find("..");
        // 2..5 becomes 2, 3, 4, 5, both ends included, and 5..2 gives no items. A word with a
        // comma is a group of values and stays whole.
        if (dots == std::string::npos || word.find(',') != std::string::npos) {
            items.push_back(word);
            continue;
        }
        const auto last = int(numberAt(each.where, word.substr(dots + 2)));
        for (auto n = int(numberAt(each.where, word.substr(0, dots))); n <= last; ++n)
            items.push_back(std::to_string(n));
    }
    return items;
}

} // namespace

bool listed(std::string_view blankSeparatedNames, std::string_view name)
{
    // The added blanks make only whole names match: "in" is not found in "min max".
    return (" " + std::string(blankSeparatedNames) + " ").find(" " + std::string(name) + " ") != std::string::npos;
}

const std::string& Line::word(std::size_t index) const
{
    if (index >= words.size())
        refuse("a word is missing");
    return words[index];
}

bool Line::hasWord(std::string_view flag, std::size_t from) const
{
    // The range test comes first, as an iterator past the end of words would be invalid.
    return from < words.size() && std::find(words.begin() + std::ptrdiff_t(from), words.end(), flag) != words.end();
}

const std::string* Line::find(std::string_view option) const
{
    // Searches from the back, so the last of several equal options wins. expandUse relies on this
    // when it appends the options of a use to override those of the definition.
    const auto found
        = std::find_if(options.rbegin(), options.rend(), [&](const Option& o) { return o.first == option; });
    return found == options.rend() ? nullptr : &found->second;
}

std::string Line::text(std::string_view option, std::string_view fallback) const
{
    return find(option) ? *find(option) : std::string(fallback);
}

double Line::number(std::string_view option, double fallback) const
{
    return find(option) ? numberAt(where, *find(option)) : fallback;
}

const std::string& Line::required(std::string_view option) const
{
    if (!find(option))
        refuse(std::string(option) + "= is missing");
    return *find(option);
}

void Line::allowOnly(std::string_view names, std::size_t firstFlag) const
{
    const auto check = [&](const std::string& name) {
        if (!listed(names, name))
            refuse("unknown " + inQuotes(name) + "; this line takes: " + std::string(names));
    };
    for (const auto& option : options)
        check(option.first);
    for (std::size_t i = firstFlag; i < words.size(); ++i)
        check(words[i]);
}

Lines OutlineReader::read(const Path& file)
{
    Lines lines;
    expand(parseFile(file), {}, lines, 0);
    return lines;
}

void OutlineReader::expand(const Lines& rawLines, Variables variables, Lines& out, int depth)
{
    for (const Line& raw : rawLines) {
        // Plain nesting counts too, but a definition that uses itself would otherwise recurse
        // without end.
        if (depth > 40)
            raw.refuse("this is nested too deeply; does a definition use itself?");
        Line line = withValues(raw, variables);
        const std::string& head = line.word(0);
        if (head == "define") {
            line.children = raw.children;
            // The header's values are filled in now, but the children are kept raw, so their
            // braces are worked out at each use. A second define of the same name replaces the
            // first.
            definitions[line.word(1)] = line;
        } else if (head == "let") {
            // The values were filled in before this loop, so in "let a=1 b={a}" b gets the a from
            // before this line.
            for (const auto& [name, value] : line.options)
                variables[name] = value;
        } else if (head == "each") {
            expandEach(line, raw.children, variables, out, depth + 1);
        } else {
            expand(raw.children, variables, line.children, depth + 1);
            // The definition is copied because a define inside its body may overwrite the stored
            // entry while it is being expanded.
            if (const auto definition = definitions.find(head); definition != definitions.end())
                expandUse(line, Line(definition->second), out, depth + 1);
            else
                out.push_back(std::move(line));
        }
    }
}

void OutlineReader::expandEach(const Line& header, const Lines& body, Variables variables, Lines& out, int depth)
{
    if (header.word(2) != "in")
        header.refuse("write: each NAME in 1..8, or: each A,B in 1,2 3,4");
    const auto names = split(header.word(1), ',');
    for (const std::string& item : itemsOf(header)) {
        // A single name takes the item whole, commas included; A,B with the item 3,4 sets A to 3
        // and B to 4.
        const auto values = names.size() == 1 ? std::vector {item} : split(item, ',');
        if (values.size() != names.size())
            header.refuse(inQuotes(item) + " does not have one value for each name");
        for (std::size_t i = 0; i < names.size(); ++i)
            variables[names[i]] = values[i];
        expand(body, variables, out, depth);
    }
}

void OutlineReader::expandUse(const Line& use, const Line& definition, Lines& out, int depth)
{
    Variables parameters;
    // A body sees only the options of its define line, not the variables around the use. After
    // "define box size=4", the use "box size=9 x=2" sets size to 9 and hands x=2 on to each top
    // line of the body.
    for (const auto& [name, fallback] : definition.options)
        parameters[name] = use.text(name, fallback);
    Lines body;
    expand(definition.children, parameters, body, depth);
    // Whatever is no parameter is handed on to the definition's own lines.
    for (Line& line : body) {
        std::ranges::copy_if(use.options, std::back_inserter(line.options),
            [&](const Line::Option& option) { return !parameters.contains(option.first); });
        // The first word is the definition's name, so only the words behind it are passed on.
        line.words.insert(line.words.end(), use.words.begin() + 1, use.words.end());
        line.children.insert(line.children.end(), use.children.begin(), use.children.end());
        out.push_back(std::move(line));
    }
}

} // namespace studio
