/*
 * Turns XML text into a tree of Markup values and looks things up in it. tinyxml2 parses, and
 * convert copies its document into strings and vectors, so the result outlives the parser. Sealed
 * files pass through unseal first, with the same fileKind that seal used. A lookup that finds
 * nothing gives an empty view, 0 or null.
 */
#include "platform/Markup.h"

#include "platform/Bytes.h"

#include <algorithm>
#include <charconv>
#include <tinyxml2.h>

namespace platform {

namespace {

constexpr ByteView fileKind = "MOXMARK1\n";

Markup convert(const tinyxml2::XMLElement& element)
{
    Markup markup {element.Name(), element.GetLineNum(), {}, {}};
    for (const auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next())
        markup.attributes.emplace(attribute->Name(), attribute->Value());
    for (const auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
        markup.children.push_back(convert(*child));
    return markup;
}

} // namespace

Markup Markup::parse(std::string_view text)
{
    tinyxml2::XMLDocument document;
    // Text without any element is refused too, so the root can be dereferenced below.
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        throw LoadError("its markup is broken at line " + std::to_string(document.ErrorLineNum()));
    return convert(*document.RootElement());
}

std::string Markup::seal(std::string_view text)
{
    return platform::seal(fileKind, text);
}

Markup Markup::parseSealed(std::string_view file)
{
    return parse(unseal(fileKind, file));
}

std::string_view Markup::attribute(std::string_view name) const
{
    // The result is a view into this map, valid only while the entry stays.
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string_view() : found->second;
}

double Markup::number(std::string_view name) const
{
    const std::string_view text = attribute(name);
    double value = 0;
    // On failure from_chars leaves the value alone, so it stays 0. It stops at the first character
    // that does not fit: "12px" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

const Markup* Markup::child(std::string_view childTag) const
{
    // Looks at direct children only and takes the first. The pointer goes stale when the children
    // vector changes.
    const auto found = std::ranges::find(children, childTag, &Markup::tag);
    return found == children.end() ? nullptr : &*found;
}

const Markup* Markup::childNamed(std::string_view childTag, std::string_view name) const
{
    const auto found = std::ranges::find_if(
        children, [&](const Markup& each) { return each.tag == childTag && each.attribute("name") == name; });
    return found == children.end() ? nullptr : &*found;
}

} // namespace platform
