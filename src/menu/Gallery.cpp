/*
 * Shows the achievements on three pages of cells and reveals newly won ones. openAchievMenu
 * rebuilds the whole screen, also on each page turn, and addAchievementPage walks the table to
 * fill it. The cells report through noAchievOpened whether something new was revealed, which
 * decides on the sound at the end.
 */
#include "data/AchievementManager.h"
#include "menu/Layout.h"

namespace mox {

namespace {

constexpr int pageCount = 3;
constexpr int columnCount = 6;

// Three rows to a page; 0 is no cell, and the gap in the middle is where Mox stands.
// clang-format off
constexpr int cells[pageCount][3][columnCount] = {
    {{ 1,  2,  3,  4,  5,  6}, {0,  7, 0, 0,  8, 0}, { 9, 10, 0, 0, 11, 12}},
    {{13, 14, 15, 16, 18, 19}, {0, 20, 0, 0, 21, 0}, {22, 23, 0, 0, 24, 25}},
    {{26, 27, 28, 29, 30, 31}, {0, 17, 0, 0, 32, 0}, { 0, 33, 0, 0, 34,  0}},
};
// clang-format on

// A closed sign hangs from this far above its cell.
constexpr Point hanger {0, -32};

// Row 1, column 2 gives {192 + 346, 261.5} = {538, 261.5}, or {381 + 350, 271} = {731, 271} on a
// wide screen.
Point placeOfCell(int row, int column)
{
    constexpr std::array<double, 3> normalRows {75, 261.5, 458.5}, wideRows {87, 271, 465};
    return Place {{192.0 + 173 * column, normalRows.at(row)}, {381.0 + 175 * column, wideRows.at(row)}}.here();
}

} // namespace

void Menu::openAchievMenu()
{
    // Already true on a page turn, so the music does not start over.
    if (!inAchievMenu)
        sounds().playMenuMusic1("achiev");
    inAchievMenu = true;
    // Has to be reset before the page is built, because addAchievementCell clears it.
    noAchievOpened = true;
    game().arriveAt(Location::Gallery);
    clearIt();

    addPicture(byLayout("backgAchievements2", "xphone_backgAchievements"), Place {{-44, -86}, {-34, -71}}.here(),
        view().backLayer);
    addScenery(Data::achievMox, view().mainLayer, Point {828, 488})
        ->setAnimation(Data::levelOpened > 46 ? "loop2" : "loop1");
    addPicture(
        byLayout("achievLight", "xphone_achievLight"), Place {{385, -52.5}, {573, -38.5}}.here(), view().foreLayer);
    addAchievementPage();

    addButton("achievBackButt", Place {{216, 607}, {415, 609}}.here(), [this] { backToMain(); });
    // Pages count from 1 here. The arrows are missing at both ends, which is what keeps pageNumb
    // inside the table; turnAchievPage does not check.
    if (pageNumb > 1)
        addButton("lvlchoiceLeftarrow", Place {{188, 242}, {370, 252}}.here(), [this] { turnAchievPage(-1); });
    // The right arrow is the left one's art mirrored by the negative scale.
    if (pageNumb < pageCount)
        addButton("lvlchoiceRightarrow", Place {{1169.5, 242}, {1355, 252}}.here(), [this] { turnAchievPage(1); })
            .image->scaleX
            = -1;
    if (!noAchievOpened)
        sounds().playEmbedSound("achiev");
}

void Menu::addAchievementPage()
{
    const Point plateAt = Place {pageNumb == 1 ? Point {189, 48} : Point {190, 49}, {380, 61}}.here();
    addPicture(pageNumb == pageCount ? "Yacheiki_str3" : "Yacheiki_str1", plateAt, view().preLayer);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            if (const int number = cells[pageNumb - 1][row][column])
                addAchievementCell(number, placeOfCell(row, column));
        }
    }
}

// A locked cell shows a still sign, a known one the last frame of its picture, and a newly won one
// plays both.
void Menu::addAchievementCell(int number, Point at)
{
    AchievementManager& achievements = *game().achievements;
    if (!achievements.isAchievementUnlocked(number))
        return addPicture("noAchievSign", at + hanger, view().mainLayer)->stop();
    const ClipPtr picture = addPicture("Achivka" + std::to_string(number), at, view().mainLayer);
    // Erasing the number also marks it as seen, so the reveal plays just once.
    if (std::erase(achievements.justOpenedAchievements, number) == 0)
        return picture->gotoAndStop(picture->totalFrames());
    noAchievOpened = false;
    picture->playOnce();
    addPicture("noAchievSign", at + hanger, view().mainLayer)->playOnce();
}

void Menu::turnAchievPage(int by)
{
    sounds().playEmbedSound(by < 0 ? "left arrow" : "right arrow");
    pageNumb += by;
    openAchievMenu();
}

} // namespace mox
