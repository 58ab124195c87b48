/*
 * Shows the level cards, six to a page, and starts the chosen level. openLevelSelect2 rebuilds the
 * screen for every page turn, and setLvlbuttons makes a button of each open slot and a plain
 * picture of each closed one. Until the tutorial is done, the tutorial opens instead.
 */
#include "menu/Layout.h"

namespace mox {

namespace {

constexpr int slotsPerPage = 6;
// Pages count from 0 here, unlike in the gallery.
constexpr int lastPage = slotCount / slotsPerPage - 1;

// Cards 0 to 2 fill the upper row and 3 to 5 the lower. Index 4 is column 1 below: {580, 419}, or
// {780, 404} on a wide screen.
Point placeOfCard(int index)
{
    constexpr std::array<double, 3> normalColumns {364, 580, 795}, wideColumns {565, 780, 993};
    const bool upper = index < 3;
    return Place {
        {normalColumns.at(index % 3), upper ? 207.0 : 419.0}, {wideColumns.at(index % 3), upper ? 193.0 : 404.0}}
        .here();
}

} // namespace

void Menu::openLevelSelect2(std::optional<int> page)
{
    if (!Data::noTutorial) {
        game().setUpTutorial();
        // The menu stays up behind the tutorial, so its buttons are paused rather than deleted.
        for (const Buttons* list : {&buttons, &buttons2})
            std::ranges::for_each(*list, &Button::pause);
        return;
    }
    game().arriveAt(Location::LevelSelect);
    inAchievMenu = false;
    // Without a page given, the one last opened comes back.
    pageNumb = Data::pageOpened = page.value_or(Data::pageOpened);
    clearIt();
    view().setMenuOffsets();

    const NodePtr& layer = view().mainLayer;
    addPicture(
        byLayout("lvlchoiceFon", "xphone_lvlselect_back"), Place {{-68, -5}, {95, -44.5}}.here(), view().backLayer);
    setLvlbuttons();
    if (pageNumb > 0)
        addButton(
            "lvlchoiceLeftarrow", Place {{188, 330}, {390, 316.5}}.here(), [this] { turnPage(-1); }, layer);
    if (pageNumb < lastPage)
        addButton(
            "lvlchoiceRightarrow", Place {{1169.5, 330}, {1366, 316.5}}.here(), [this] { turnPage(1); }, layer)
            .image->scaleX
            = -1;
    addButton(
        "lvlChoiceBack", Place {{213, 63.5}, {415, 50.5}}.here(), [this] { backToMain(); }, layer);
    addSoundToggle();
}

void Menu::setLvlbuttons()
{
    for (int index = 0; index < slotsPerPage; ++index) {
        // Slots count from 1: page 2, index 3 is slot 2 * 6 + 3 + 1 = 16.
        const int slot = pageNumb * slotsPerPage + index + 1;
        const std::string number = std::to_string(slot);
        // Slot 1 is open whatever levelOpened says.
        if (slot == 1 || slot <= Data::levelOpened)
            addButton(
                "Open_LVL" + number, placeOfCard(index), [this, slot] { chooseLevel(slot); }, view().mainLayer);
        else
            addPicture((slot <= 3 ? "Close_lvl" : "Close_LVL") + number, placeOfCard(index), view().mainLayer);
    }
}

void Menu::turnPage(int by)
{
    sounds().playEmbedSound(by < 0 ? "left arrow" : "right arrow");
    openLevelSelect2(pageNumb + by);
}

void Menu::chooseLevel(int slot)
{
    buttChosen = slot;
    game().arriveAt(Location::Loading);
    // The level starts from a timer, after this function has cleared the menu and put up the
    // loading image.
    delayTimer = runtime().clock.after(100, [this] { game().startLevel(buttChosen); });
    clearIt();
    sounds().playEmbedSound("enter lvl");
    // Comes after clearIt, which clears the view and would take the image with it.
    game().addLoadImage();
}

} // namespace mox
