#pragma once

#include "data/Content.h"
#include "platform/Geometry.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace mox {

class ILevel;

// A loop that a scene's loopedSound chooses for its background.
struct BackgroundLoop {
    static constexpr unsigned any = ~0U;

    unsigned loopedSound;
    std::string_view id;
    int variantLength = 0; // Not 0: a new member of the group starts this often.
};

// How a scene's music comes back when its sounds start again, after the focus returns or the sound is switched on.
enum class Resume {
    MusicAndLoop,
    ChosenTrack, // The track that musicPlayin names, and no loop: the bathroom's radio, the hall's day or night.
    SecondTrackOnceBarIsDown, // "music2", and no loop, from the win sequence on.
};

// An achievement's picture on the win screen, in the win screen's own coordinates.
struct Emblem {
    int achievement;
    platform::Rect picture = {433, 44, 338, 353};
    platform::Point lockedSign = {494, 64.5};
};

// What a scene is besides its story. It is declared beside the script, so that no list elsewhere names scenes.
struct SceneInfo {
    int content = 0;
    bool ownOpening = false; // The scene starts its sounds and takes the loading paw down itself.
    bool music = true; // Its set has "music", and perhaps "music2".
    Resume resume = Resume::MusicAndLoop;
    std::vector<std::string_view> ambience = {}; // Up to two sounds on the background channels.
    std::vector<BackgroundLoop> loops = {};
    std::vector<std::pair<std::string_view, std::string_view>> drawerClips = {}; // Where a clip has another name.
    std::vector<Emblem> emblems = {};
    // Faults that the story relies on, such as an animation that a description lacks on purpose. Any other fault
    // fails a walkthrough.
    std::vector<std::string_view> intendedFaults = {};

    std::string_view clipOfDrawer(std::string_view drawer) const;
    bool intends(std::string_view fault) const;
};

using SceneMaker = std::shared_ptr<ILevel> (*)(const SceneInfo&);

// Stops the program when the content has a scene already: a copied script that still says another's number.
void registerScene(SceneInfo, SceneMaker);
// Nothing for a content that has no scene yet.
const SceneInfo* sceneInfo(int content);
std::shared_ptr<ILevel> makeScene(int content);
// For tests: another script in a content's place. It gives back the one that was there.
SceneMaker replaceScene(int content, SceneMaker);

} // namespace mox
