/*
 * Holds what the menu screens share: making and deleting buttons, clearing a screen, the sound
 * toggle and the back key. Screens add buttons to buttons or buttons2, and clearIt empties both
 * before the next screen is built. Where the back button and back key lead is asked of the game,
 * through backDirection.
 */
#include "menu/Layout.h"
#include "platform/Log.h"

#include <utility>

namespace mox {

// The caller must store the result in a list, or deleteAll will not find it. addButton does so
// itself and takes a null layer to mean the UI layer.
ButtonPtr Menu::makeButton(std::string_view clip, Point at, Action action, const NodePtr& layer, Button::Type type)
{
    auto button = std::make_shared<Button>(Data::builtInClip(clip), at, std::move(action), type);
    button->startUp();
    layer->addChild(button->image);
    return button;
}

Button& Menu::addButton(std::string_view clip, Point at, Action action, const NodePtr& layer)
{
    return *buttons.emplace_back(makeButton(clip, at, std::move(action), layer ? layer : view().uiLayer));
}

void Menu::deleteAll(Buttons& list)
{
    for (ButtonPtr& button : std::exchange(list, {})) {
        button->deleteSelf();
        // A button's own action may be what empties the list, as in chooseLevel, so its release is
        // put off.
        runtime().releaseLater(std::move(button));
    }
}

void Menu::openLink(std::string_view address, std::string_view what)
{
    if (address.empty())
        platform::report("this build has no address for " + std::string(what));
    else
        runtime().host.openLink(std::string(address));
}

void Menu::clearMenu()
{
    // Without this, a screen still opening could add its buttons after the menu has been cleared.
    screenCheck.cancel();
    screenFade.cancel();
    endRatingPrompt();
    deleteAll(buttons);
    deleteAll(buttons2);
    if (const AnimatablePtr winScreen = std::exchange(background, nullptr))
        winScreen->removeSelf();
    failAnimation.reset();
    removeHintCounter();
}

void Menu::clearIt()
{
    Data::unload();
    clearMenu();
    view().clearIt();
}

void Menu::resetMenu()
{
    // A press that left the scene must still be released before the key acts again.
    const bool backKeyArmed = phoneBackSwitcher;
    *this = {};
    phoneBackSwitcher = backKeyArmed;
}

void Menu::backToMain()
{
    game().backDirection() == BackDirection::Main ? openMain() : game().endLevel();
    sounds().playEmbedSound("back arrow");
}

void Menu::addSoundToggle()
{
    const BackDirection where = game().backDirection();
    const Point at = where == BackDirection::Select ? Point {1233 - inFromScreenEdge(), 24}
        : where == BackDirection::Main              ? Place {{942.5, 51}, {1141, 38}}.here()
                                                    : Place {{900, 230}, {1085, 250}}.here();
    muteButt = makeButton(
        game().playerMuted() ? "nosound_butt" : "sound_butt", at, [this] { muteUnmute(); }, view().uiLayer);
    if (where == BackDirection::Select)
        muteButt->image->setSize(108.75, 81);
    (where == BackDirection::Exit ? buttons2 : buttons).push_back(muteButt);
}

void Menu::muteUnmute()
{
    // Comes before the toggle is rebuilt, since addSoundToggle picks the picture by the new state.
    game().toggleMute();
    // The toggle may be in either list; erasing from the one without it does nothing.
    std::erase(buttons, muteButt);
    std::erase(buttons2, muteButt);
    muteButt->deleteSelf();
    addSoundToggle();
}

// A back press uses up phoneBackSwitcher, and only the key's release sets it again. Repeats of a
// held key find it false and are swallowed, as is a press during loading. Otherwise the key ends a
// running scene or opens the main menu.
void Menu::phoneBackButton(platform::KeyEvent& key)
{
    const auto consume = [&key] {
        key.preventDefault();
        key.stop();
    };
    const bool isBack = key.code == platform::keys::back;
    // A held key's repeats must not close the game, and no menu may open under a scene that is still loading.
    if (isBack && (!std::exchange(phoneBackSwitcher, false) || game().loading()))
        return consume();
    sounds().playEmbedSound("back arrow");
    // Not consumed here, so the platform still gets the key and can act on it.
    if (!isBack || game().backDirection() == BackDirection::Exit)
        return;
    consume();
    game().inScene() ? game().endLevel() : openMain();
}

void Menu::phoneBackButtonUp(const platform::KeyEvent& key)
{
    // Other keys leave the switch as it was.
    phoneBackSwitcher |= key.code == platform::keys::back;
}

} // namespace mox
