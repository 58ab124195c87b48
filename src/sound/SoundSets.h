#pragma once

#include "data/Content.h"

#include <optional>
#include <string_view>
#include <vector>

namespace mox {

// One file of a set. Unless it says otherwise, the file is named after the id and lies in the set's own folder.
struct SoundRow {
    SoundRow(const char* soundId)
        : id(soundId)
    {
    }

    std::string_view id;
    std::string_view fileName;
    std::optional<int> lender; // The content whose file this is.
    std::string_view idAtLender;
};

struct LoopBundleRow {
    struct Taken {
        std::string_view definition;
        std::string_view id;
    };

    std::string path() const;
    bool exists() const { return !name.empty(); }

    std::string_view name;
    int folder = 0;
    std::vector<Taken> taken;
};

struct SoundSet {
    const SoundRow* find(std::string_view id) const;
    std::string pathOf(const SoundRow&) const;

    int content;
    std::vector<SoundRow> files;
    LoopBundleRow loops = {};
};

// For a content number or builtIn; nothing for any other number.
const SoundSet* findSoundSet(int content);
std::string soundFolderName(int content);

} // namespace mox
