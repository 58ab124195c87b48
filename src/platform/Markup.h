#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An XML element with its attributes and child elements. Text between elements is dropped.
struct Markup {
    // Throws LoadError with the line of the mistake.
    static Markup parse(std::string_view text);
    // A file of markup that proves that it is whole, like every baked file.
    static std::string seal(std::string_view text);
    // Throws LoadError.
    static Markup parseSealed(std::string_view file);

    // Empty when absent.
    std::string_view attribute(std::string_view name) const;
    // 0 when absent or not a number.
    double number(std::string_view name) const;
    const Markup* child(std::string_view childTag) const;
    // The first child with this tag whose "name" attribute is the given one.
    const Markup* childNamed(std::string_view childTag, std::string_view name) const;

    std::string tag;
    int line = 0;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<Markup> children;
};

} // namespace platform
