#pragma once

#include "platform/Disk.h"

#include <map>
#include <optional>
#include <variant>

namespace platform {

// Flags and whole numbers under keys without blanks, in a small text file.
class Store {
public:
    using Value = std::variant<bool, int>;
    using Values = std::map<std::string, Value, std::less<>>;

    // No save is larger than this; a larger file is damaged.
    static constexpr std::size_t largestFile = 1 << 20;

    // A damaged file is set aside under another name, and the store starts empty. The store never writes a file that
    // it could not read, nor one in a folder that another store holds (one folder, one store), nor without a path;
    // it says why once, on stderr, unless it has no path.
    Store(std::filesystem::path file, Disk&);

    // Throws LoadError.
    static Values parse(std::string_view text);

    // A value of the other type reads as absent.
    template<typename T> std::optional<T> get(std::string_view key) const
    {
        const auto found = values.find(key);
        if (found == values.end() || !std::holds_alternative<T>(found->second))
            return {};
        return std::get<T>(found->second);
    }

    void set(const std::string& key, Value value) { values[key] = value; }
    // A failure is told on stderr; the values stay in memory for the next try.
    bool flush();

private:
    void takeFolder();
    void read();
    void setDamagedFileAside();

    std::filesystem::path path;
    Disk& disk;
    Disk::FolderLock lock; // While it is held, this store alone writes into the folder.
    Values values;
    bool damagedFileInPlace = false;
};

} // namespace platform
