/*
 * Builds the main menu, its settings box and the authors' page. openMain clears what was there and
 * starts afresh, while openSettings opens or closes the box over the standing menu. The box has
 * its own list, buttons2, so closing it leaves the main buttons alone.
 */
#include "menu/Layout.h"
#include "menu/Links.h"

namespace mox {

void Menu::openMain()
{
    // Only the gallery changes the menu music, so only a return from there changes it back.
    if (inAchievMenu)
        sounds().playMenuMusic1("main");
    inAchievMenu = false;
    game().arriveAt(Location::MainMenu);
    clearIt();
    view().setMenuOffsets();
    addPicture(byLayout("mainmenu_back_new", "xphone_mainmenu_back"), Place {{-889, -48}, {-408, -44}}.here(),
        view().backLayer);
    // Makes the gallery open on its first page. Level selection takes its page from
    // Data::pageOpened instead.
    pageNumb = 1;
    // The box has gone with the cleared view; a flag left true would make the next press close a
    // box that is not there.
    settingsOpened = false;

    addButton("mainmenu_play", Place {{304, 272}, {490, 272}}.here(), [this] { openLevelSelect2(); });
    addButton("mainmenu_achievments", Place {{189, 428.5}, {376, 426}}.here(), [this] { openAchievMenu(); });
    addButton("mainmenu_settings", Place {{972, 59.5}, {1137, 56}}.here(), [this] { openSettings(); });
    for (const ButtonPtr& button : buttons)
        button->setSound([] { sounds().playEmbedSound(); });

    const AnimatablePtr mox = addScenery(Data::mainmenuMox, view().mainLayer, Point {1061, 280});
    const AnimatablePtr yarn = addScenery(Data::mainYarn, view().mainLayer, Point {322, 360});
    const AnimatablePtr gadget = addScenery(Data::mainWeird, view().mainLayer, Point {246, 115});
    if (game().needsFrames)
        mox->image->setSize(579.5, 549.1);
    // addScenery creates objects that take no taps, so these three are switched on here.
    for (const AnimatablePtr& scenery : {mox, yarn, gadget})
        scenery->setClickable(true);
}

void Menu::openSettings()
{
    // The same button opens and closes the box.
    settingsOpened = !settingsOpened;
    if (!settingsOpened) {
        settingsPlaque->removeFromParent();
        return deleteAll(buttons2);
    }
    const NodePtr& layer = view().uiLayer;
    settingsPlaque = addPicture("mainmenu_settings_box", Place {{823, 195}, {1008, 210}}.here(), layer);
    buttons2 = {
        makeButton(
            "auth_butt", Place {{852, 398}, {1037, 418}}.here(), [this] { showAuthors(); }, layer),
        makeButton("privpolicy_butt", Place {{858.6, 500.75}, {1043.6, 520.75}}.here(), openPrivacyPolicy, layer,
            Button::Type::KeepsItsLook),
    };
    // Must follow the assignment to buttons2, which would drop a toggle already added to it.
    addSoundToggle();
}

void Menu::openPrivacyPolicy()
{
    sounds().playEmbedSound("button");
    openLink(privacyPageAddress, "the privacy page");
}

void Menu::showAuthors()
{
    clearIt();
    game().arriveAt(Location::Authors);
    addPicture(byLayout("authors", "xphone_authors"), {268, -137}, view().backLayer);
    addButton("auth_backbutt", {230, 40}, [this] { backToMain(); });
}

} // namespace mox
