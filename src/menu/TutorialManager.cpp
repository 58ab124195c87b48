/*
 * Runs a four-step lesson in a scene of its own: a veil closes over the old screen, setUp replaces
 * what is under it, and the veil lifts. From then on pullTrigger drives the lesson. A call by
 * click makes the object play its reaction; a call without one leads to the next step or, after
 * the last, to the win screen and its play button. hintProgress picks the row of lessons for both
 * the hint sign and the accepted gesture.
 */
#include "menu/TutorialManager.h"

#include "menu/Layout.h"
#include "platform/Shape.h"

namespace mox {

namespace {

constexpr platform::Colour veilColour = 0xff120012;
constexpr int hintRepetition = 4500;

struct Lesson {
    HelpSign::Type type;
    Place at;
    double delay = 0;
    // Added to the start to give the sign's destination: in the last row (407, 657) and (-200, 0)
    // lead to (207, 657), leftwards like the Direction in nextStep.
    Point stroke = {};
};

// Indexed by Step, so the rows have to keep the order of that enum.
constexpr Lesson lessons[] = {
    {HelpSign::Type::Tap, {{958, 474}, {1013, 474}}},
    {HelpSign::Type::Swipe, {{511, 285}, {711, 274}}, 0, {0, 315}},
    {HelpSign::Type::Tap, {{156, 287}, {509, 320}}, 0.5},
    {HelpSign::Type::Swipe, {{407, 657}, {607, 657}}, 0.6, {-200, 0}},
};

void awaitTap(AnimatableObject& object)
{
    object.setClickable(true);
    object.clickTriggerCocked = true;
}

void awaitSwipe(AnimatableObject& object, Direction direction, const Lesson& lesson)
{
    const auto area = makePooled<SwipeManager>(object, direction);
    area->setArea(lesson.at.here(), 100);
    area->startUp();
}

} // namespace

TutorialManager::TutorialManager()
{
    game().arriveAt(Location::Tutorial);
    fadeVeil(0.2, 1, [this] { TutorialManager::setUp(); });
}

void TutorialManager::fadeVeil(double from, double to, Action then)
{
    // Measured from the screen, which may show more than the design space or begin left of it.
    const platform::Size screen = runtime().stage->size();
    // With a scale of 2 and a left margin of 100 pixels, screen x = 0 becomes -50 here.
    const Rect visible = view().globalMatrix().inverted().map(Rect {0, 0, double(screen.width), double(screen.height)});
    veil = std::make_shared<platform::Shape>(std::vector<platform::Shape::Fill> {{visible.grown(15), veilColour}});
    veil->alpha = from;
    view().uiLayer->addChild(veil);
    veilTween = runtime().clock.tween({veil, {{&veil->alpha, to}}, 800, Ease::SineOut, std::move(then)});
}

void TutorialManager::setUp()
{
    game().clearIt(false, true);
    background = addPicture(
        byLayout("tutorial_back", "xphone_tut_back"), Place {{-889, -48}, {-909, -39}}.here(), view().backLayer);
    const NodePtr& layer = view().mainLayer;
    mox = addScenery(Data::mainmenuMox, layer, Point {896, 289});
    crowbar = addScenery(Data::tutCrowbar, layer, Point {687, 240});
    yarn = addScenery(Data::tutYarn, layer, Point {547.5, 367});
    thingy = addScenery(Data::mainWeird, layer, Point {409, 146});
    // mox is armed and the first hint shown only once the veil has lifted.
    fadeVeil(1, 0, [this] {
        veil->removeFromParent();
        awaitTap(*mox);
        showHint();
    });
}

const Markup& TutorialManager::levelXML() const
{
    // Never looked into: all the tutorial's objects have descriptions of their own.
    return Data::level(36);
}

void TutorialManager::showHint()
{
    stopRepeating();
    const Lesson& lesson = lessons[hintProgress];
    activeHintSign = HelpSign::create(lesson.type, lesson.at.here(), lesson.delay);
    activeHintSign->destination = lesson.at.here() + lesson.stroke;
    repeatTimer = runtime().clock.after(hintRepetition, [this] { showHint(); });
}

void TutorialManager::stopRepeating()
{
    // activeHintSign is not reset, so removeSelf can reach the same sign twice: from accept, then
    // from the next step's showHint.
    repeatTimer.cancel();
    if (activeHintSign)
        activeHintSign->removeSelf();
}

void TutorialManager::pullTrigger(ITriggerItchy& obj, bool byClick, bool)
{
    // Asked first, because hintProgress is still SwipeYarn when the win screen's own trigger
    // comes, and the screen would be opened again.
    if (&obj == winScreen.get())
        addPlayButton();
    else if (byClick)
        accept(dynamic_cast<AnimatableObject&>(obj));
    else if (hintProgress == SwipeYarn)
        showEndScreen();
    else
        nextStep();
}

void TutorialManager::accept(AnimatableObject& acted)
{
    stopRepeating();
    acted.setClickable(false);
    acted.setAnimation("clicked");
    acted.animationTriggerCocked = true;
    acted.holdAnimationEnd = lessons[hintProgress].type == HelpSign::Type::Swipe;
}

void TutorialManager::nextStep()
{
    switch (++hintProgress) {
    case SwipeCrowbar: awaitSwipe(*crowbar, Direction::Down, lessons[SwipeCrowbar]); break;
    case TapGadget: awaitTap(*thingy); break;
    // Stands for SwipeYarn. pullTrigger does not call nextStep after it, which keeps hintProgress
    // within lessons.
    default: awaitSwipe(*yarn, Direction::Left, lessons[SwipeYarn]); break;
    }
    showHint();
}

void TutorialManager::showEndScreen()
{
    winScreen = addScenery(*byLayout(&Data::tutWinMenu, &Data::tutWinMenuXphone), view().uiLayer);
    winScreen->holdAnimationEnd = true;
    winScreen->setAnimation("appear");
    winScreen->animationTriggerCocked = true;
    sounds().playEmbedSound("win");
}

void TutorialManager::addPlayButton()
{
    playButton = std::make_shared<Button>(Data::builtInClip("tut_play"), Point {524, 442.5}, [this] {
        deleteObjects();
        game().clearIt();
        game().startLevel(1);
        game().addLoadImage();
    });
    playButton->startUp();
    winScreen->image->addChild(playButton->image);
    winScreen->setAnimation("stop");
    // Saved when the button appears, not when it is pressed, so quitting on this screen still
    // counts as finished.
    Data::noTutorial = true;
    Data::saveData();
}

void TutorialManager::deleteObjects()
{
    if (background)
        background->removeFromParent();
    for (const auto& object : pool)
        object->removeSelf();
    pool.clear();
    // The callbacks of both hold a bare this, so neither may fire once the tutorial is gone.
    repeatTimer.cancel();
    veilTween.cancel();
}

} // namespace mox
