#pragma once

#include "platform/Clip.h"

#include <map>

namespace platform {

// Clips by name.
class Bundle {
public:
    static Bytes serialize(const std::vector<Bytes>& serializedPacks);
    // Throws LoadError for a file that is not a whole, sound bundle.
    static Bundle parse(ByteView file);

    void add(Pack);
    bool has(std::string_view clipName) const { return timelines.contains(clipName); }
    // A new clip each time. Throws an error that names a clip the bundle lacks.
    ClipPtr create(std::string_view clipName) const;

    // Keeps every page in memory for as long as the bundle lives, and returns them so that they can be unpacked early.
    const std::vector<std::shared_ptr<Image>>& holdPages();

private:
    struct Entry {
        std::shared_ptr<const LoadedPack> pack;
        std::size_t index;
    };

    std::vector<std::shared_ptr<const LoadedPack>> packs;
    std::map<std::string, Entry, std::less<>> timelines;
    std::vector<std::shared_ptr<Image>> heldPages;
};

} // namespace platform
