#include "menu/Layout.h"
#include "menu/Links.h"

#include <utility>

namespace mox {

void Menu::addCreditsButton()
{
    game().arriveAt(Location::Credits);
    const auto backToMainFromCredits = [this] {
        backToMain();
        promptRating();
    };
    backToMainButt = makeButton("onscr_backbutt", {89, 550}, backToMainFromCredits, view().uiLayer);
}

void Menu::promptRating()
{
    // Saved first, so that the prompt never comes twice even if the game ends while it is up.
    if (std::exchange(Data::hasPromptedRating, true))
        return;
    Data::saveData();
    std::ranges::for_each(buttons, &Button::pause);

    // A button clears the flag that its own release set; its click then reaches the root like one from outside.
    const auto closeLikePrompt = [this] {
        sounds().playEmbedSound("button");
        outOfscreenClick(nullptr);
    };
    const auto goToStores = [closeLikePrompt] {
        closeLikePrompt();
        openLink(storePageAddress, "the store page");
    };
    onScreenMenu = addPicture("likeprompt_back", Place {{349.5, 169}, {555.5, 169}}.here(), view().uiLayer);
    buttons2 = {
        makeButton("likeprompt_ok_butt", {116, 353}, goToStores, onScreenMenu),
        makeButton("likeprompt_nah_butt", {391.5, 350.5}, closeLikePrompt, onScreenMenu),
    };
    buttons2.front()->image->setSize(174, 83);

    // These listeners do not hear the tap that opened the prompt, so the very next one outside closes it.
    mouseOverMenu = false;
    promptRelease = onScreenMenu->on(Pointer::Release, [this](PointerEvent&) { mouseOverMenu = true; });
    promptClick = game().on(Pointer::Click, [this](PointerEvent& tap) { outOfscreenClick(&tap); });
}

void Menu::outOfscreenClick(PointerEvent* tap)
{
    if (std::exchange(mouseOverMenu, false))
        return;
    deleteAll(buttons2);
    std::ranges::for_each(buttons, &Button::resume);
    if (tap)
        tap->stop();
    endRatingPrompt();
}

void Menu::endRatingPrompt()
{
    if (const ClipPtr plate = std::exchange(onScreenMenu, nullptr))
        plate->removeFromParent();
    promptRelease.cancel();
    promptClick.cancel();
    mouseOverMenu = true;
}

} // namespace mox
