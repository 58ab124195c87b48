#pragma once

#include "scene/AnimatableObject.h"
#include "utility/Button.h"

namespace mox {

// Builds every menu screen and overlay. Each screen is made from scratch, and has a source file of its own.
class Menu {
public:
    // Menu.cpp
    void clearMenu();
    void clearIt();
    void resetMenu();
    void backToMain();
    void muteUnmute();
    void phoneBackButton(platform::KeyEvent&);
    void phoneBackButtonUp(const platform::KeyEvent&);

    // MainMenu.cpp, Gallery.cpp
    void openMain();
    void openAchievMenu();

    // LevelSelect.cpp. Without a page it opens on the remembered one.
    void openLevelSelect2(std::optional<int> page = {});
    void chooseLevel(int slot);

    // InLevelBar.cpp
    void addOnscreenUI();
    void setHintnumber();

    // EndScreens.cpp
    void winMenu();
    void setFail();

    // RatingPrompt.cpp
    void addCreditsButton();
    void promptRating();

    ClipPtr hintUtil; // The hint counter's plate: there exactly while the counter is shown.
    AnimatablePtr background; // The win screen.
    AnimatablePtr failAnimation;

private:
    using Buttons = std::vector<ButtonPtr>;

    static ButtonPtr makeButton(
        std::string_view clip, Point at, Action, const NodePtr& layer, Button::Type = Button::Type::ShowsSecondFrame);
    static void deleteAll(Buttons&);
    static void openLink(std::string_view address, std::string_view what);
    Button& addButton(std::string_view clip, Point at, Action, const NodePtr& layer = nullptr);
    void addSoundToggle();

    void openSettings();
    static void openPrivacyPolicy();
    void showAuthors();

    void addAchievementPage();
    void addAchievementCell(int number, Point at);
    void turnAchievPage(int by);

    void setLvlbuttons();
    void turnPage(int by);

    static double inFromScreenEdge();
    static void showAHint();
    void removeHintCounter();

    void fadeIn(const AnimatablePtr& screen, Action whenOpen);
    void addWinMenuButtons();
    void addAchievementImage();
    static void nextLvl();
    static void restart();

    void outOfscreenClick(PointerEvent*);
    void endRatingPrompt();

    Buttons buttons; // Of the screen.
    Buttons buttons2; // Of an overlay on it: the settings box or the rating prompt.
    ButtonPtr muteButt;
    ButtonPtr backToMainButt; // Only the credits' is held here; the others are in the list.
    std::vector<ClipPtr> hintDigits;
    ClipPtr settingsPlaque;
    ClipPtr onScreenMenu; // The rating prompt's plate.

    bool settingsOpened = false;
    bool inAchievMenu = true; // The main menu has to start its music when it opens next.
    bool noAchievOpened = true;
    bool phoneBackSwitcher = true; // False from a press of the back key until its release.
    bool mouseOverMenu = true; // The tap under way was released on the rating prompt.
    int pageNumb = 0;
    int buttChosen = 0;

    Subscription delayTimer, screenFade, screenCheck, promptRelease, promptClick;
};

} // namespace mox
