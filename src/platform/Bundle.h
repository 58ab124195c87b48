#pragma once

#include "platform/Clip.h"

#include <map>

namespace platform {

// Clips by name. A pack stays as it is in the file until one of its clips is wanted, and goes back when none is left.
class Bundle {
public:
    // The label says what the bundle is for, so that a bundle in the place of another is found out.
    static Bytes serialize(std::string_view label, const std::vector<Bytes>& serializedPacks);
    // Throws LoadError for a file that is not whole.
    static Bundle parse(ByteView file);

    const std::string& label() const { return bundleLabel; }

    bool has(std::string_view clipName) const { return timelines.contains(clipName); }
    // A new clip each time. Throws an error that names a clip the bundle lacks.
    ClipPtr create(std::string_view clipName) const;

    // Opens and checks every pack, and keeps it with its pages for as long as the bundle lives. Throws LoadError.
    const std::vector<std::shared_ptr<Image>>& holdPages();

private:
    struct Shelf {
        Bytes serialized;
        mutable std::weak_ptr<const LoadedPack> inUse = {};
    };

    struct Entry {
        std::size_t shelf;
        std::size_t index;
    };

    static std::shared_ptr<const LoadedPack> open(const Shelf&);

    std::string bundleLabel;
    std::vector<Shelf> shelves;
    std::map<std::string, Entry, std::less<>> timelines;
    std::vector<std::shared_ptr<const LoadedPack>> heldPacks;
    std::vector<std::shared_ptr<Image>> heldPages;
};

} // namespace platform
