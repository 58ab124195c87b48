/*
 * Gathers the lines of the timeline files into two lists, one for the art folder itself and one
 * shared by all common folders, and looks definitions up in them by kind and name. Both lists are
 * filled while the Library is built. Lookups hand out references into them, so neither list may
 * change afterwards.
 */
#include "art/Library.h"

#include "common/Files.h"

namespace studio {

namespace {

void readTimelines(OutlineReader& reader, const Path& folder, Lines& into)
{
    for (const Path& file : filesIn(folder, ".anim")) {
        for (Line& line : reader.read(file)) {
            if (!listed("clip puppet effect card", line.word(0)))
                line.refuse("expected clip, puppet, effect or card, not " + inQuotes(line.word(0)));
            // Kind and name together must be unique within one list: an own puppet may bear a
            // common one's name, but two common folders may not both define it.
            if (findNamed(into, line.word(0), line.word(1)))
                line.refuse(inQuotes(line.word(1)) + " is there twice");
            into.push_back(std::move(line));
        }
    }
}

} // namespace

const Line* findNamed(const Lines& lines, std::string_view kind, std::string_view name)
{
    const auto found
        = std::ranges::find_if(lines, [&](const Line& line) { return line.word(0) == kind && line.word(1) == name; });
    return found == lines.end() ? nullptr : &*found;
}

std::string namesOf(const Lines& lines, std::string_view kind)
{
    std::string names;
    // Each name brings its own leading space, so the message in definition ends in a bare colon.
    for (const Line& line : lines)
        names += line.word(0) == kind ? " " + line.word(1) : "";
    return names;
}

Library::Library(const Path& commonArtFolder, const Path& ownFolder, const Path& folderOfCards)
    : folder(ownFolder)
    , drawings(commonArtFolder, folderOfCards)
{
    OutlineReader reader;
    for (const Path& commonFolder : filesIn(commonArtFolder, ""))
        readTimelines(reader, commonFolder, common);
    readTimelines(reader, folder, own);
}

const Line& Library::definition(const Line& user, std::string_view kind, const std::string& name) const
{
    for (const Lines* lines : {&own, &common}) {
        if (const Line* found = findNamed(*lines, kind, name))
            return *found;
    }
    user.refuse("unknown " + std::string(kind) + " " + inQuotes(name) + "; there are:" + namesOf(own, kind)
        + namesOf(common, kind));
}

} // namespace studio
