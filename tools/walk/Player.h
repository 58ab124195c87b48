#pragma once

#include "data/AchievementManager.h"
#include "levels/ILevel.h"
#include "menu/Menu.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/headless/TemporaryFolder.h"
#include "scene/HelpSign.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "shell/View.h"
#include "sound/MainSoundManager.h"

#include <set>

namespace walk {

using platform::Point;

// Something that the walkthrough says must be so is not.
struct Mismatch : std::runtime_error {
    Mismatch(const std::string& expected, const std::string& saw)
        : std::runtime_error("expected " + expected + ", saw " + saw)
    {
    }
};

struct Setup {
    platform::Size screen {1366, 768};
    bool touch = false;
    std::uint64_t seed = 1;
    platform::Store::Values save;
    int slot = 0;
    std::filesystem::path folderOfAssets = platform::findFolderOfAssets();
    // Files under the folder of assets, such as "assets/art/46.bundle", that the game finds spoilt.
    std::vector<std::string> unreadable;
};

// A game on a fresh save, and a person's hands on it. Points are design units.
class Player {
public:
    static constexpr int patience = 60 * platform::framesPerSecond;

    explicit Player(Setup);

    platform::HeadlessHost& host() { return *headless; }
    const Setup& setup() const { return settings; }
    void relaunch();
    // What is heard and what ends is counted from here.
    void beginAction();
    void runFrames(int count) { headless->runFrames(count); }
    // False when it did not come true within the player's patience.
    bool waitUntil(const std::function<bool()>&);

    void press(Point, int finger = 1);
    void move(Point, int finger = 1);
    void release(int finger = 1);
    void tap(Point);
    void swipe(Point from, Point to);
    void hitKey(int code);
    void touchObject(const std::string& name);
    void pushButton(const std::string& clipName);
    void followMarker();

    platform::Store::Values savedValues() const;
    std::set<std::pair<std::string, std::string>> endedAnimations;
    // Faults that the scene running at the time did not declare as its story's, over every launch.
    std::vector<std::string> unintendedFaults;

private:
    void launch(bool firstTime);
    void judge(std::string_view fault);
    void touchOneOf(const std::vector<const platform::Node*>&, const std::string& what);
    platform::PointerId pointerOf(int finger) const { return settings.touch ? finger : platform::mousePointer; }

    Setup settings;
    platform::TemporaryFolder saveFolder;
    platform::TemporaryFolder spoiltAssets; // The folder of assets, when some of it is to be unreadable.
    std::unique_ptr<platform::HeadlessHost> headless;
    std::unique_ptr<mox::Main> application;
    platform::Subscription watchingEnds;
    std::map<int, Point> fingers; // In screen pixels.
    std::set<std::weak_ptr<mox::HelpSign>, std::owner_less<>> followed;
};

// Every node on the display that is not hidden, bottom to top.
std::vector<const platform::Node*> shownNodes();

} // namespace walk
