#pragma once

#include "art/Drawing.h"

namespace studio {

// What the timelines of one art folder can call on: its own lines, the common puppets and effects, and all drawings.
class Library {
public:
    Library(const Path& commonArtFolder, const Path& folder, const Path& folderOfCards);

    // Kind is "puppet" or "effect". The folder's own come before the common ones.
    const Line& definition(const Line& user, std::string_view kind, const std::string& name) const;

    const Path folder;
    Lines own;
    Lines common;
    Drawings drawings;
};

// The child that begins with these two words, if any.
const Line* findNamed(const Lines&, std::string_view kind, std::string_view name);
// For error messages: the names of all lines of a kind.
std::string namesOf(const Lines&, std::string_view kind);

} // namespace studio
