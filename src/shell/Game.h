#pragma once

#include "shell/Location.h"
#include "shell/Platform.h"
#include "shell/Services.h"

namespace platform {
class Shape;
enum class Orientation;
} // namespace platform

namespace mox {

class AchievementManager;
class Console;
class HelpSign;
class ILevel;
class Menu;

// The root of the display. It owns the long-lived services and starts, restarts and ends scenes.
class Game : public Node {
public:
    Game();
    ~Game() override;

    static Game& instance();

    void setUp();

    void startLevel(int number, bool restart = false);
    void proceedStarting();
    void proceedStarting2();
    // Tells why on stderr and goes back to the level select.
    void abandonLoading(const std::string& reason);
    void restart();
    void endLevel();
    void clearIt(bool restart = false, bool dontStopMusic = false);
    void setUpTutorial();

    // A loading paw that covers the screen. Scenes with an opening put up one of their own.
    ClipPtr makePaw();
    void addLoadImage();
    void removePawImage();
    void addFrames();
    void addHorizontalFrames();
    // While the screen stands over all of the scene that can be seen, the scene is neither drawn nor holds its
    // pictures. Till the layers are cleared.
    void coverScene(const NodePtr& screen);

    // Spends a hint if there is one.
    bool hasHints();
    void unlockAchievement(int number);

    // The player's own choice, which the silence while the focus is away does not change.
    bool playerMuted() const;
    void toggleMute();
    // Where the player is, and what follows from it.
    void arriveAt(Location);
    Location location() const { return here; }
    BackDirection backDirection() const;
    bool inScene() const { return backDirection() == BackDirection::Select; }
    bool inTutorial() const { return here == Location::Tutorial; }
    bool loading() const { return here == Location::Loading; }
    bool onMenuScreen() const;

    std::shared_ptr<View> view;
    std::unique_ptr<Menu> menu;
    std::unique_ptr<MainSoundManager> soundManager;
    std::unique_ptr<AchievementManager> achievements;
    std::shared_ptr<ILevel> currLevel;
    std::vector<std::shared_ptr<HelpSign>> hints;

    int currLevelNumber = 6; // The play slot of the running or last scene.
    int tempNumber = 0; // Its content number.
    int dt = 0; // Milliseconds between the last two ticks.
    bool needsFrames = false; // A wide screen: side bars in scenes, and the wide menu layout.
    bool threeQuarters = false; // A tall screen: bars above and below.

private:
    void startUp();
    void openMenu();
    void update();
    void resizeApp();
    void deactivate();
    void activate();
    static void rotateApp(platform::Orientation before, platform::Orientation after);
    void replaceLevel(std::shared_ptr<ILevel>);
    void showBars(const Rect& first, const Rect& second);
    void hideCoveredScene();

    Location here = Location::MainMenu;
    BackDirection backWhileLoading = BackDirection::Main; // From the place where the slot was chosen.
    std::unique_ptr<Console> console;
    ClipPtr loadImage;
    std::shared_ptr<platform::Shape> frames;
    std::weak_ptr<Node> sceneCover;
    platform::Milliseconds oldTime = 0;
    int timeBeforeNextResUpdate = 0;
    bool focused = true;
    bool wasMutedBefore = false;

    Subscription tick;
    Subscription startUpTimer;
    Subscription missingScene;
    std::vector<Subscription> displayHandlers;
};

} // namespace mox
