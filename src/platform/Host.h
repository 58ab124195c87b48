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

// The folder that holds "assets/": the program's own, or the shared one of an installed copy. Throws LoadError.
std::filesystem::path findFolderOfAssets();

} // namespace platform
