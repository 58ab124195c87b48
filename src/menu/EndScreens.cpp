/*
 * Builds the win and fail screens and carries out what their buttons ask for. Both screens go
 * through fadeIn, which shows the scenery and adds the buttons only when its clip has reached the
 * last frame. From there the player goes to the next level, restarts this one or goes back.
 */
#include "data/AchievementManager.h"
#include "data/Scenes.h"
#include "levels/ILevel.h"
#include "menu/Layout.h"

namespace mox {

namespace {

bool onLastLevel()
{
    return game().currLevelNumber == slotCount;
}

bool nextLevelIsSpecial()
{
    // The last-level test comes first, so no content is looked up for a slot past the final one.
    return !onLastLevel() && isSpecialContent(contentOfSlot(game().currLevelNumber + 1));
}

} // namespace

// Starts a fade of 300 and, apart from it, watches the clip each frame. whenOpen waits for the
// clip's last frame, not for the fade.
void Menu::fadeIn(const AnimatablePtr& screen, Action whenOpen)
{
    const ClipPtr clip = screen->image;
    screen->setAnimation("appear");
    screen->holdAnimationEnd = true;
    clip->alpha = 0;
    screenFade = runtime().clock.tween({clip, {{&clip->alpha, 1}}, 300, Ease::Linear});
    screenCheck = runtime().everyFrame.listen([this, clip, whenOpen = std::move(whenOpen)] {
        if (!clip->onLastFrame())
            return;
        // Stops the watch first; the clip rests on its last frame, so whenOpen would otherwise run
        // again every frame.
        screenCheck.cancel();
        whenOpen();
    });
}

void Menu::winMenu()
{
    game().arriveAt(Location::WinScreen);
    const Markup& variant = nextLevelIsSpecial() ? Data::specWinMenu
        : onLastLevel()                          ? Data::specWinMenuEnd
                                                 : Data::winMenuDesc;
    // Kept in a member so that clearMenu can take the screen away.
    background = addScenery(variant, view().foreLayer);
    sounds().playEmbedSound(nextLevelIsSpecial() ? "win spec" : "win");
    sounds().noMoreMusic = true;
    fadeIn(background, [this] {
        game().coverScene(background->image);
        addWinMenuButtons();
        addAchievementImage();
    });
    // Opens the next slot at once, so leaving before the screen has finished does not lose it.
    Data::setLvlOpened(game().currLevelNumber + 1);
}

void Menu::addWinMenuButtons()
{
    const auto back = [this] { backToMain(); };
    if (onLastLevel()) {
        addButton("restart_win", {801, 399}, restart);
        addButton("gobackwin", {371, 420.75}, back);
    } else if (nextLevelIsSpecial()) {
        addButton("gobackwin", {272, 460}, back);
        addButton("restart_win", {595, 433}, restart);
        addButton("goldenPlaybutt", {835, 460}, nextLvl);
    } else {
        addButton("gobackwin", {272, 420}, back);
        addButton("restart_win", {595, 393}, restart);
        addButton("nextlvl_gold", {839, 420}, nextLvl);
    }
}

void Menu::addAchievementImage()
{
    const SceneInfo* scene = sceneInfo(game().tempNumber);
    // An unknown scene gives an empty list, and nothing is added.
    for (const auto& [achievement, box, lockedSign] : scene ? scene->emblems : std::vector<Emblem>()) {
        if (!game().achievements->isAchievementUnlocked(achievement)) {
            addPicture("winmenu_noachiev_sign", lockedSign, background->image)->playOnce();
            continue;
        }
        // Achievement 7 uses the clip "Achivka7w". The box gives both its place and, through
        // setSize, its size.
        const ClipPtr picture
            = addPicture("Achivka" + std::to_string(achievement) + "w", {box.x, box.y}, background->image);
        picture->setSize(box.width, box.height);
        picture->playOnce();
    }
}

void Menu::nextLvl()
{
    game().currLevel->leave();
    game().clearIt();
    // Lets the next robot scene give its speech. restart leaves the flag alone, so a repeated
    // scene skips it.
    Data::noIntro44 = false;
    game().startLevel(game().currLevelNumber + 1);
    game().addLoadImage();
}

void Menu::restart()
{
    game().currLevel->leave();
    // Must come before the button sound, which it would otherwise cut off.
    sounds().stopAll();
    game().clearIt(true);
    sounds().playEmbedSound("button");
    game().startLevel(game().currLevelNumber, true);
}

void Menu::setFail()
{
    game().arriveAt(Location::FailScreen);
    // The scene's buttons go at once; the new ones wait until the screen is open.
    deleteAll(buttons);
    sounds().fadeSoundsAway();
    sounds().playEmbedSound("lose");
    sounds().noMoreMusic = true;
    removeHintCounter();
    failAnimation = addScenery(Data::failImageDesc, view().foreLayer);
    fadeIn(failAnimation, [this] {
        game().coverScene(failAnimation->image);
        addButton("retryButt", {791, 434.5}, [] { game().restart(); });
        addButton("fail_backbutt", {394, 478.5}, [this] { backToMain(); });
    });
}

} // namespace mox
