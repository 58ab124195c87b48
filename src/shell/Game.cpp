/*
 * Owns the view, the menu, the sounds and the running level, and moves the program between menu
 * screens, loading and scenes. Every tick goes through update, which measures dt, refits the view
 * now and then and renders. A level begins in startLevel, comes to life in proceedStarting2 and
 * ends in endLevel, while restart clears the scene and starts the same slot again without
 * unloading its content. The location kept by arriveAt decides where the back button leads.
 */
#include "shell/Game.h"

#include "data/AchievementManager.h"
#include "data/Data.h"
#include "data/Scenes.h"
#include "levels/ILevel.h"
#include "menu/Menu.h"
#include "menu/TutorialManager.h"
#include "platform/Log.h"
#include "platform/Shape.h"
#include "scene/HelpSign.h"
#include "shell/View.h"
#include "sound/MainSoundManager.h"
#include "utility/Console.h"

#include <utility>

namespace mox {

namespace {

// Set for as long as a Game exists. The accessors below dereference it unchecked, so they must not
// be called before or after that.
Game* theGame = nullptr;

} // namespace

Game::Game()
{
    theGame = this;
}

Game::~Game()
{
    Data::endRun();
    // Members are destroyed after this body, so their destructors must not call game(), view() or
    // sounds().
    theGame = nullptr;
}

Game& Game::instance()
{
    return *theGame;
}

Game& game()
{
    return *theGame;
}

View& view()
{
    return *theGame->view;
}

MainSoundManager& sounds()
{
    return *theGame->soundManager;
}

// The order matters: view() and sounds() dereference members that are filled here, and the paw
// takes its scale from the view.
void Game::setUp()
{
    Data::beginRun();
    view = std::make_shared<View>();
    addChild(view);
    view->startUp();
    menu = std::make_unique<Menu>();
    Data::loadData();
    achievements = std::make_unique<AchievementManager>();
    console = Console::startUp();
    soundManager = std::make_unique<MainSoundManager>();
    addLoadImage();
    // Read just before the ticks begin, so that the first dt does not include the time spent
    // setting up.
    oldTime = runtime().clock.now();
    startUp();
}

void Game::startUp()
{
    platform::Stage& display = *runtime().stage;
    tick = runtime().everyFrame.listen([this] { update(); });
    displayHandlers.push_back(display.keyDown.listen([this](auto& key) { menu->phoneBackButton(key); }));
    displayHandlers.push_back(display.keyUp.listen([this](auto& key) { menu->phoneBackButtonUp(key); }));
    displayHandlers.push_back(display.focusLost.listen([this] { deactivate(); }));
    displayHandlers.push_back(display.focusReturned.listen([this] { activate(); }));
    displayHandlers.push_back(display.resized.listen([this] { resizeApp(); }));
    displayHandlers.push_back(display.orientationChanged.listen(rotateApp));
    openMenu();

    // A device may take a moment to settle on its size; the paw hides that.
    startUpTimer = runtime().clock.every(80, [this, fitsLeft = 10]() mutable {
        // The first nine calls only refit. The tenth, about 800 ms in, also ends the timer and
        // takes the paw down.
        resizeApp();
        if (--fitsLeft > 0)
            return;
        startUpTimer.cancel();
        removePawImage();
    });
}

void Game::openMenu()
{
    Data::unload();
    menu->openMain();
}

void Game::update()
{
    // The view is fitted again on every 61st tick in a scene, and on every 4th elsewhere.
    if (++timeBeforeNextResUpdate < 55 && !inScene())
        timeBeforeNextResUpdate = 58;
    // Outside a scene the counter goes from 0 to 58, 59, 60 and then 61, which refits and starts
    // over.
    if (timeBeforeNextResUpdate > 60) {
        resizeApp();
        timeBeforeNextResUpdate = 0;
    }
    const platform::Milliseconds now = runtime().clock.now();
    dt = int(now - std::exchange(oldTime, now));
    view->render(dt);
}

void Game::resizeApp()
{
    view->normalizeView();
    view->setMenuOffsets();
    hideCoveredScene();
}

void Game::deactivate()
{
    // A second loss of focus must not get through: it would save the forced mute below as the
    // player's own choice.
    if (!std::exchange(focused, false))
        return;
    tick.cancel();
    soundManager->stopAll();
    wasMutedBefore = std::exchange(soundManager->muted, true);
}

void Game::activate()
{
    if (std::exchange(focused, true))
        return;
    soundManager->muted = wasMutedBefore;
    runtime().host.lockLandscape();
    tick = runtime().everyFrame.listen([this] { update(); });
    inTutorial() ? soundManager->playMenuTrack("menu music") : soundManager->startSounds();
    resizeApp();
    // The next tick makes this 61 and so fits the view once more.
    timeBeforeNextResUpdate = 60;
}

void Game::rotateApp(platform::Orientation before, platform::Orientation after)
{
    using enum platform::Orientation;
    // Upright positions are turned back to a landscape one: coming from RotatedRight it stays
    // RotatedRight, and from anything else it becomes RotatedLeft.
    if (after == Upright || after == UpsideDown)
        runtime().host.setOrientation(before == RotatedRight ? RotatedRight : RotatedLeft);
}

// Without focus the sound manager is muted by force, so the player's choice is then in
// wasMutedBefore. toggleMute changes it there, and activate puts it back.
bool Game::playerMuted() const
{
    return focused ? soundManager->muted : wasMutedBefore;
}

void Game::toggleMute()
{
    if (focused)
        soundManager->muteUnmute();
    else
        wasMutedBefore = !wasMutedBefore;
}

void Game::arriveAt(Location where)
{
    // Must be worked out before the location changes. Back during a load leads where it led on the
    // screen just left: Main from the level select, Select from a scene.
    if (where == Location::Loading && here != Location::Loading)
        backWhileLoading = backDirection();
    here = where;
}

BackDirection Game::backDirection() const
{
    switch (here) {
    case Location::MainMenu:
    case Location::Tutorial: return BackDirection::Exit;
    case Location::Authors:
    case Location::Gallery:
    case Location::LevelSelect: return BackDirection::Main;
    case Location::Loading: return backWhileLoading;
    case Location::Scene:
    case Location::WinScreen:
    case Location::FailScreen:
    case Location::Credits: return BackDirection::Select;
    }
    return BackDirection::Exit;
}

bool Game::onMenuScreen() const
{
    return here == Location::MainMenu || here == Location::Authors || here == Location::Gallery
        || here == Location::LevelSelect;
}

void Game::replaceLevel(std::shared_ptr<ILevel> next)
{
    // The outgoing level may be the one whose code is running now, so its release is put off.
    runtime().releaseLater(std::exchange(currLevel, std::move(next)));
}

void Game::setUpTutorial()
{
    replaceLevel(std::make_shared<TutorialManager>());
}

void Game::startLevel(int number, bool restart)
{
    currLevelNumber = number;
    // The slot number and the scene number are kept apart: currLevelNumber is the slot, tempNumber
    // the scene that fills it.
    tempNumber = contentOfSlot(number);
    replaceLevel(makeScene(tempNumber));
    view->normalizeView();
    addFrames();
    arriveAt(Location::Loading);
    if (restart) {
        soundManager->isRestarting = true;
        // Nothing needs loading here, because restart clears the scene without calling
        // Data::unload.
        proceedStarting2();
    } else if (currLevel) {
        Data::loadLevelContent(tempNumber);
    } else {
        // Like any failed load it is told later, when the caller has put the paw up.
        missingScene = runtime().clock.after(0, [this] {
            abandonLoading("cannot load " + artBundlePath(tempNumber) + ": this scene is not in the game yet");
        });
    }
}

void Game::proceedStarting()
{
    soundManager->stopAll();
    soundManager->loadSounds(tempNumber);
}

void Game::proceedStarting2()
{
    arriveAt(Location::Scene);
    view->normalizeView();
    soundManager->noMoreMusic = false;
    currLevel->setUp();
    // A scene with its own opening stops here, with the sounds not started and the paw not taken
    // down by this method.
    if (sceneInfo(tempNumber)->ownOpening)
        return;
    soundManager->startSounds();
    currLevel->soundsStarted();
    removePawImage();
}

void Game::abandonLoading(const std::string& reason)
{
    platform::report(reason);
    removePawImage();
    endLevel();
}

void Game::restart()
{
    currLevel->leave();
    clearIt(true);
    // Passes the slot, not tempNumber, since startLevel puts the number through contentOfSlot
    // again.
    startLevel(currLevelNumber, true);
}

void Game::clearIt(bool restart, bool dontStopMusic)
{
    view->clearIt();
    sceneCover.reset();
    if (!restart)
        Data::unload();
    menu->clearMenu();
    if (!dontStopMusic) {
        if (restart) {
            soundManager->stopLooping();
            soundManager->stopLooping2();
        }
        soundManager->stopAll(restart);
    }
    // The list is emptied first, so the loop walks a copy of its own that changes to Game::hints
    // cannot disturb.
    for (const auto& marker : std::exchange(hints, {}))
        marker->removeSelf();
}

void Game::endLevel()
{
    // There is no level when a missing scene is abandoned, so this has to work without one.
    if (currLevel)
        currLevel->leave();
    replaceLevel(nullptr);
    clearIt();
    view->normalizeView();
    menu->resetMenu();
    menu->openLevelSelect2();
    soundManager->playMenuMusic1();
    Data::noIntro44 = false;
    Data::noIntro28 = false;
}

ClipPtr Game::makePaw()
{
    // The paw is a child of the game, not of the view, so it is centred in display units and needs
    // the view's scale set by hand.
    const platform::Size display = runtime().stage->size();
    ClipPtr paw = Data::builtInClip("load_paw", {display.width / 2.0, display.height / 2.0});
    paw->setScale(view->standScale);
    addChild(paw);
    return paw;
}

void Game::addLoadImage()
{
    ClipPtr paw = makePaw();
    // Must come before the new paw is stored, as it removes whatever loadImage holds.
    removePawImage();
    loadImage = std::move(paw);
}

void Game::removePawImage()
{
    if (const ClipPtr paw = std::exchange(loadImage, nullptr))
        paw->removeFromParent();
}

void Game::addHorizontalFrames()
{
    if (!threeQuarters)
        return;
    // The bars reach 50 past the display on either side: on one 1000 wide they run from -50 to
    // 1050.
    const double across = runtime().stage->size().width + 100;
    showBars({-50, 0, across, view->y}, {-50, View::designHeight * view->standScale + view->y, across, view->y + 300});
}

void Game::addFrames()
{
    // Bars above and below take precedence; those at the sides are drawn only when threeQuarters
    // is off.
    if (threeQuarters)
        return addHorizontalFrames();
    if (!needsFrames)
        return;
    const double down = runtime().stage->size().height + 100;
    showBars({0, -50, view->x, down}, {View::designWidth * view->standScale + view->x, -50, view->x + 300, down});
}

void Game::showBars(const Rect& first, const Rect& second)
{
    // One shape serves for the whole run: tall screens draw their bars again at every fit.
    if (!frames)
        frames = std::make_shared<platform::Shape>(std::vector<platform::Shape::Fill>());
    frames->fills = {{first, platform::black}, {second, platform::black}};
    view->frameLayer->addChild(frames);
}

void Game::coverScene(const NodePtr& screen)
{
    sceneCover = screen;
    hideCoveredScene();
}

// Runs again at every resize, because a cover that hid the scene at one size may leave part of it
// showing at another.
void Game::hideCoveredScene()
{
    const NodePtr cover = sceneCover.lock();
    if (!cover)
        return;
    const platform::Size screen = runtime().stage->size();
    Rect seen {0, 0, double(screen.width), double(screen.height)};
    // With bars up, only the design area between them has to be covered: if it spans x 100 to 900
    // of a display 1000 wide, a cover from 100 to 900 is wide enough.
    if (frames && frames->parent() == view->frameLayer.get())
        seen = seen.intersected(view->globalMatrix().map(Rect {0, 0, View::designWidth, View::designHeight}));
    const bool hidden = cover->globalMatrix().map(cover->bounds()).contains(seen);
    for (const NodePtr& layer : {view->backLayer, view->preLayer, view->mainLayer, view->specLayer}) {
        layer->visible = !hidden;
        if (hidden)
            layer->letGoOfPictures();
    }
}

// A true answer has already spent a hint: with 3 left it returns true and leaves 2. At zero it
// returns false and changes nothing.
bool Game::hasHints()
{
    if (Data::numberOfHints <= 0)
        return false;
    --Data::numberOfHints;
    menu->setHintnumber();
    return true;
}

void Game::unlockAchievement(int number)
{
    // An achievement that is already unlocked is not unlocked a second time.
    if (!achievements->isAchievementUnlocked(number))
        achievements->unlock(number);
}

} // namespace mox
