/*
 * Makes a new folder with a unique name under the system's temporary directory, and removes it
 * with its contents when the object dies.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace platform {

class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = std::filesystem::temp_directory_path() / "mox-XXXXXX";
        // Replaces the X's in place, so pattern then names the folder.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        folder = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;

    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

} // namespace platform
