#pragma once

#include "data/Content.h"
#include "shell/Platform.h"

namespace mox {

// What lasts for the whole run: descriptions, art, the save slot and a few flags.
class Data {
public:
    Data() = delete;

    // Reads the descriptions and the built-in art, and gives every member its initial value.
    static void beginRun();
    static void endRun();

    // The description of a scene class; one without objects while the class does not exist, or its description is
    // damaged.
    static const Markup& level(int content);
    static inline Markup winMenuDesc, specWinMenu, specWinMenuEnd, failImageDesc, tutWinMenu, tutWinMenuXphone,
        mainmenuMox, mainWeird, mainYarn, tutYarn, tutCrowbar, achievMox, creditsAnimations;

    // Ends, on a later frame, in Game::proceedStarting or Game::abandonLoading.
    static void loadLevelContent(int levelNumb);
    // Drops the art bundle and the sound set, loaded or still loading.
    static void unload();
    // A new clip for an object name; nothing for a name that the clip table lacks.
    static ClipPtr pullImage(std::string_view name);
    // The same, but an unknown name is an error that names it.
    static ClipPtr requireImage(std::string_view name, Point at = {});
    // Built-in art that has no object name: buttons, markers, menu backgrounds.
    static ClipPtr builtInClip(std::string_view clipName, Point at = {});

    static void loadData();
    static void saveData();
    static void saveAchievement(int number, bool state);
    static bool savedAchievement(int number);
    // Never lowers it; saves in either case.
    static void setLvlOpened(int level);

    static constexpr int winDelay = 1000;
    static constexpr int hintDelay = 1500;
    static constexpr int achievementCount = 40;

    // Saved.
    static inline int numberOfHints;
    static inline int levelOpened; // The highest open play slot.
    static inline bool noTutorial;
    static inline bool hasPromptedRating;

    // For this run only.
    static inline bool noIntro44; // The robot's speech has been heard.
    static inline bool noIntro28;
    static inline int pageOpened; // The level-select page to come back to.

private:
    // Throw LoadError, since the game cannot start without them.
    static platform::BundlePtr readBuiltInArt();
    static void readStandAloneDescriptions();
    static std::optional<std::string> faultOfBundle(const platform::Bundle&, int content);
    // Whatever would stop the scene after it has started: the wrong art, or a damaged description.
    static std::optional<std::string> faultOfSceneContent(int content, const platform::Bundle&);
    static void doneLoading(int content, platform::BundlePtr);

    static inline std::map<int, Markup> levels;
    static inline std::map<int, std::string> damagedLevels; // Why, for each scene class without a description.
    static inline platform::BundlePtr builtInArt;
    static inline platform::BundlePtr sceneArt;
    static inline Subscription currLoader;
    static inline std::unique_ptr<platform::Store> saveDataObject;
};

} // namespace mox
