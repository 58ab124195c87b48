#include "platform/Host.h"

namespace platform {

std::filesystem::path findFolderOfAssets()
{
    const auto beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (const auto& folder : {beside, beside.parent_path() / "share/mox"}) {
        if (std::filesystem::is_directory(folder / "assets"))
            return folder;
    }
    throw LoadError("no assets: there is no folder " + (beside / "assets").string());
}

} // namespace platform
