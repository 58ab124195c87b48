#pragma once

#include "art/Film.h"
#include "platform/Bundle.h"

namespace studio {

// One folder under assets/art, baked: "5", "builtin/gallery", or "common/mox" to see a puppet's repertoire.
class BakedArt {
public:
    BakedArt(const Path& project, const std::string& folderName, const Path& folderOfCards);

    // A new clip on the frame, standing where the game puts it.
    platform::ClipPtr place(const Film&, int frame) const;
    // The opening picture, in the order of the timeline file, with one clip (if given) on a frame of its own. The
    // company stands on its frames, and the inner clips it shows have played for `time` frames, as the star has;
    // those `playingOn` play on from their frames as well, as a clip that the game sets going beside the star.
    platform::NodePtr stage(const Film* star = nullptr, const platform::ClipPtr& starClip = nullptr,
        const std::map<std::string, int>& company = {}, int time = 0,
        const std::set<std::string>& playingOn = {}) const;
    // The picture on the scene's level-select card.
    Image card() const;
    double megabytes() const;

    int content = 0;
    Rect stageArea {0, 0, 1366, 768};
    std::vector<Film> films;
    platform::Pack pack;

private:
    void checkComplete(const Path& folder, const Descriptions&) const;

    platform::Bundle bundle;
    Rect cardArea;
};

Image photograph(const platform::Node&, const Rect& area, double scale);

// Joins the built-in folders' packs into the file of one bundle. Refuses to leave out a clip of the clip table.
platform::Bytes linkBuiltIn(const Path& project, const std::vector<platform::Bytes>& packs);

} // namespace studio
