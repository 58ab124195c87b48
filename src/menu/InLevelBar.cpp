/*
 * Puts the back, sound and hint buttons over a running scene and draws the hint counter digit by
 * digit. setHintnumber removes the old counter first, so it can be called again whenever the
 * number changes.
 */
#include "menu/Layout.h"

#include "levels/ILevel.h"
#include <utility>

namespace mox {

// Where the screen crops the design space, the bar moves in with the screen's edges.
double Menu::inFromScreenEdge()
{
    return byLayout(-view().x, 0.0);
}

void Menu::addOnscreenUI()
{
    game().arriveAt(Location::Scene);
    deleteAll(buttons);
    setHintnumber();
    addButton("onscr_backbutt", {29 + inFromScreenEdge(), -87}, [this] { backToMain(); });
    addSoundToggle();
    addButton("hint_butt", {193 + inFromScreenEdge(), 27}, showAHint);
}

void Menu::setHintnumber()
{
    removeHintCounter();
    hintUtil = addPicture("hint_utilitybutt", {325 + inFromScreenEdge(), 12}, view().uiLayer);
    Point at {359 + inFromScreenEdge(), 57};
    // A negative number shows as 0, and at most four digits are drawn. For 37 the frames are 4 and
    // 8, since frame 1 is the digit 0, and the second stands 22 further right.
    for (const char digit : std::to_string(std::max(0, Data::numberOfHints)).substr(0, 4)) {
        hintDigits.emplace_back(addPicture("onscreenNumbers", at, view().uiLayer))->gotoAndStop(digit - '0' + 1);
        at.x += 22;
    }
}

void Menu::removeHintCounter()
{
    if (const ClipPtr plate = std::exchange(hintUtil, nullptr))
        plate->removeFromParent();
    for (const ClipPtr& digit : std::exchange(hintDigits, {}))
        digit->removeFromParent();
}

void Menu::showAHint()
{
    if (Data::numberOfHints <= 0)
        return;
    game().currLevel->showHint();
    sounds().playEmbedSound("get hint");
}

} // namespace mox
