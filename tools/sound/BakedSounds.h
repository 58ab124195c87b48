#pragma once

#include "sound/Listening.h"
#include "sound/Mastering.h"

namespace studio {

// The recipes of one folder under assets/sounds, such as "5lvl" or "builtin", mixed and mastered.
class BakedSounds {
public:
    BakedSounds(Path project, std::string folderName);

    // Refuses to leave out a sound that an existing scene loads from this folder, or that it borrows.
    void checkComplete() const;
    // Refuses a sound that a listener would mind, as heard from its file.
    void refuseFaults() const;
    // Writes the files under the folder that holds "assets/", and returns a fingerprint of each sound, one to a line.
    std::string write(const Path& folderOfAssets) const;

    // Each sound as the game stores it, and what a listener hears of that, in the order of the recipes.
    struct Stored {
        platform::StoredLoop file;
        Track heard;
        Listening listening;
    };

    std::vector<MasteredSound> sounds;
    std::vector<Stored> stored;

private:
    const MasteredSound* find(std::string_view id) const;

    Path project;
    std::string folder;
};

// A sound of another folder that is most like one of this folder's.
struct Neighbour {
    std::string folder;
    std::string id;
    double distance = 1e9;
};

// Takes the lines that BakedSounds::write returned for all folders: refuses two sounds with the same audio, and
// returns a warning, one to a line, for each that is a near twin of one in another folder.
std::string refuseTwins(const std::string& fingerprints);

// Among the lines that BakedSounds::write returned, the sound of another folder most like `heard`.
Neighbour nearestOf(const Listening& heard, const std::string& folder, const std::string& fingerprints);

} // namespace studio
