#pragma once

#include <filesystem>
#include <stdexcept>

namespace studio {

using Path = std::filesystem::path;

struct Where {
    Path file;
    int line = 1;

    std::string text() const { return file.string() + ":" + std::to_string(line); }
};

// A mistake in a text that somebody wrote, in the form that editors can jump to.
struct SourceError : std::runtime_error {
    SourceError(const Where& where, const std::string& message)
        : std::runtime_error(where.text() + ": " + message)
    {
    }
};

} // namespace studio
