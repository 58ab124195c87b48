#pragma once

#include "sound/Mastering.h"

namespace studio {

// The recipes of one folder under assets/sounds, such as "5lvl" or "builtin", mixed and mastered.
class BakedSounds {
public:
    BakedSounds(Path project, std::string folderName);

    // Refuses to leave out a sound that an existing scene loads from this folder, or that it borrows.
    void checkComplete() const;
    // Writes the files under the folder that holds "assets/", and returns a fingerprint of each sound, one to a line.
    std::string write(const Path& folderOfAssets) const;

    std::vector<MasteredSound> sounds;

private:
    const MasteredSound* find(std::string_view id) const;

    Path project;
    std::string folder;
};

// Takes the lines that BakedSounds::write returned for all folders.
void refuseTwins(const std::string& fingerprints);

} // namespace studio
