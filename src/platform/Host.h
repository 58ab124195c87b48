#pragma once

#include "platform/Audio.h"
#include "platform/Disk.h"
#include "platform/Events.h"

#include <future>

namespace platform {

// What differs between a real window and a test run.
class Host {
public:
    struct Settings {
        Size screen;
        std::filesystem::path folderOfAssets;
        std::filesystem::path saveFolder;
        std::uint64_t seed = 1;
        std::launch loading = std::launch::deferred;
    };

    virtual ~Host() = default;

    virtual AudioDevice& audioDevice() = 0;
    virtual Disk& disk() = 0;
    // Real pixels for each pixel of the virtual screen.
    virtual double pixelDensity() const = 0;
    virtual void openLink(const std::string& url) = 0;
    virtual void setOrientation(Orientation) = 0;
    virtual void lockLandscape() = 0;
};

// The folder of an application's own files by the rules of the free desktops: under $XDG_DATA_HOME, or under
// ~/.local/share while that is empty or relative. Empty when neither gives an absolute path.
std::filesystem::path dataFolder(std::string_view application, const char* xdgDataHome, const char* home);
// The same for the environment of this process, made if need be. Empty, and told on stderr, when it cannot be made.
std::filesystem::path makeDataFolder(std::string_view application);

// The folder that holds "assets/": the program's own, or the shared one of an installed copy. Throws LoadError.
std::filesystem::path findFolderOfAssets();

} // namespace platform
