/*
 * Gathers the XML rows that say where each object stands and which frames its animations span into
 * one map by object name, reading all menu files for the built-in clips and a single level file
 * otherwise.
 */
#include "art/Descriptions.h"

#include "common/Files.h"
#include "data/Content.h"
#include "platform/Markup.h"

namespace studio {

namespace {

// Searches at any depth for object elements but not inside them, where each child counts as an
// animation whatever its tag.
void collect(const Path& file, const platform::Markup& element, Descriptions& into)
{
    if (element.tag != "object") {
        for (const auto& child : element.children)
            collect(file, child, into);
        return;
    }
    Description description {{file, element.line}, element.number("x"), element.number("y"), {}};
    for (const auto& row : element.children) {
        description.animations.push_back({{file, row.line}, std::string(row.attribute("name")),
            std::max(1, int(row.number("start"))), int(row.number("end")), row.attribute("loop") == "yes"});
    }
    // emplace keeps the first description of a name, across files too.
    into.emplace(element.attribute("name"), std::move(description));
}

} // namespace

Descriptions readDescriptions(const Path& project, int content)
{
    const Path folder = project / "descriptions";
    const auto files = content == mox::builtIn ? filesIn(folder / "menu", ".xml")
                                               : std::vector {folder / ("level" + std::to_string(content) + ".xml")};
    Descriptions descriptions;
    for (const Path& file : files) {
        try {
            collect(file, platform::Markup::parse(readSource(file)), descriptions);
        } catch (const platform::LoadError& error) {
            throw SourceError({file}, error.what());
        }
    }
    return descriptions;
}

} // namespace studio
