#pragma once

#include <array>
#include <string>

namespace mox {

// A content number names a scene class, and with it an art bundle, a description and a sound set.
// A play slot is a place in the level select.
constexpr int slotCount = 48;

// Stands in for a content number where something is packaged with the application.
constexpr int builtIn = 0;

constexpr int contentOfSlot(int slot)
{
    // clang-format off
    constexpr std::array<int, slotCount> contents { // One row for each page of the level select.
         1,  2,  3,  4,  5, 12,
         7,  8,  9, 10, 11,  6,
        13, 14, 15, 16, 17, 18,
        19, 40, 21, 22, 20, 39,
        37, 38, 30, 26, 44, 28,
        27, 31, 32, 33, 45, 34,
        41, 42, 35, 46, 29, 36,
        43, 48, 23, 24, 25, 47,
    };
    // clang-format on
    return contents.at(slot - 1);
}

// The robot's five mini-games.
constexpr bool isSpecialContent(int content)
{
    return content >= 44;
}

// Also the label that the art bundle carries.
inline std::string contentName(int content)
{
    return content == builtIn ? "builtin" : std::to_string(content);
}

inline std::string artBundlePath(int content)
{
    return "assets/art/" + contentName(content) + ".bundle";
}

// Of a scene class; the built-in descriptions have names of their own.
inline std::string descriptionPath(int content)
{
    return "assets/descriptions/level" + std::to_string(content) + ".desc";
}

} // namespace mox
