/*
 * Finds the folder for an application's own data, which may be missing, and the folder with the
 * assets, without which it throws. dataFolder decides from its arguments alone; makeDataFolder
 * feeds it the environment and creates the result. An empty path means that there is nowhere to
 * save.
 */
#include "platform/Host.h"

#include "platform/Log.h"

#include <cstdlib>

namespace platform {

std::filesystem::path dataFolder(std::string_view application, const char* xdgDataHome, const char* home)
{
    // getenv gives null for a variable that is not set, so the pointer is tested first.
    const auto absolute = [](const char* path) { return path && std::filesystem::path(path).is_absolute(); };
    if (absolute(xdgDataHome))
        return std::filesystem::path(xdgDataHome) / application;
    if (absolute(home))
        return std::filesystem::path(home) / ".local/share" / application;
    return {};
}

std::filesystem::path makeDataFolder(std::string_view application)
{
    auto folder = dataFolder(application, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (folder.empty()) {
        report("there is no folder for the save, since neither XDG_DATA_HOME nor HOME is an absolute path, so the game "
               "plays on without saving");
        return {};
    }
    std::error_code error;
    // A folder that exists already is no error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        report("cannot make " + folder.string() + ": " + error.message() + ", so the game plays on without saving");
        return {};
    }
    return folder;
}

std::filesystem::path findFolderOfAssets()
{
    const auto beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // For a program in /usr/bin these are /usr/bin and /usr/share/mox, in that order.
    for (const auto& folder : {beside, beside.parent_path() / "share/mox"}) {
        if (std::filesystem::is_directory(folder / "assets"))
            return folder;
    }
    throw LoadError("no assets: there is no folder " + (beside / "assets").string());
}

} // namespace platform
