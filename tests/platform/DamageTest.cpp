/*
 * Tests how two successive draw lists are compared to find the rectangles that must be repainted.
 * Each test builds the lists from plain squares, so the expected areas can be worked out by hand.
 * The result may cover more than what changed, but it must not miss any of it, and it stays within
 * the screen.
 */
#include "platform/Damage.h"

#include <gmock/gmock.h>

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const Rect screen {0, 0, 1000, 800};

Quad square(double x, double y, double side = 10, Colour colour = white)
{
    return {.source = {0, 0, side, side}, .matrix = Matrix::translation({x, y}), .colour = colour};
}

TEST(Repaint, IsNothingWhenNothingChanged)
{
    const DrawList picture {square(0, 0, 1000), square(100, 100)};
    EXPECT_THAT(damageBetween(picture, picture, screen), IsEmpty());
}

TEST(Repaint, CoversTheOldAndTheNewPlaceOfWhatMoved)
{
    const DrawList before {square(0, 0, 1000, black), square(100, 100), square(500, 500)};
    DrawList after = before;
    // The old place spans 100 to 110 and the new one 104 to 114, so together they are 14 wide and
    // 10 high before the extra pixel on each side.
    after[1] = square(104, 100);
    // A pixel more all round, for smoothing; the two places overlap and become one.
    EXPECT_THAT(damageBetween(before, after, screen), ElementsAre(Rect {99, 99, 16, 12}));
}

TEST(Repaint, LeavesAloneWhatAQuadAddedOrTakenAwayDoesNotReach)
{
    const DrawList before {square(0, 0, 1000, black), square(100, 100), square(500, 500)};
    DrawList after = before;
    // Inserted in the middle, so the quad at 500 moves up one index. Comparing index by index
    // would repaint that one too.
    after.insert(after.begin() + 2, square(300, 300));
    EXPECT_THAT(damageBetween(before, after, screen), ElementsAre(Rect {299, 299, 12, 12}));
    EXPECT_THAT(damageBetween(after, before, screen), ElementsAre(Rect {299, 299, 12, 12}));
}

TEST(Repaint, SeesTwoQuadsThatChangedPlacesInTheOrder)
{
    const Quad red = square(100, 100, 20, 0xffff0000);
    const Quad blue = square(110, 110, 20, 0xff0000ff);
    const auto damage = damageBetween({red, blue}, {blue, red}, screen);
    ASSERT_FALSE(damage.empty());
    // Red reaches 120 and blue starts at 110. Only this shared part looks different once the order
    // is swapped.
    const Rect overlap {110, 110, 10, 10};
    EXPECT_TRUE(std::ranges::any_of(damage, [&](const Rect& r) { return r.intersected(overlap) == overlap; }));
}

TEST(Repaint, KeepsToTheAreaAndBecomesTheWholeOfItWhenMostChanged)
{
    // The square and its extra pixel span 994 to 1006 across, and the screen cuts that at 1000,
    // leaving 6.
    EXPECT_THAT(damageBetween({}, {square(995, 795)}, screen), ElementsAre(Rect {994, 794, 6, 6}));
    EXPECT_THAT(damageBetween({square(0, 0, 1000)}, {square(0, 0, 1000, black)}, screen), ElementsAre(screen));
}

TEST(Repaint, JoinsManySmallChangesIntoAFewRectangles)
{
    DrawList before, after;
    for (int i = 0; i < 30; ++i) {
        // Neighbours lie 30 across and 20 down from each other, so their areas do not touch and
        // must be joined across the gaps.
        before.push_back(square(30.0 * i, 20.0 * i));
        after.push_back(square(30.0 * i + 2, 20.0 * i));
    }
    const auto damage = damageBetween(before, after, screen);
    EXPECT_LE(damage.size(), 8U);
    for (const Quad& quad : after) {
        // One rectangle has to hold the whole footprint. Being covered piecemeal by several does
        // not count here.
        const Rect place = footprintOf(quad).intersected(screen);
        EXPECT_TRUE(std::ranges::any_of(damage, [&](const Rect& r) { return r.intersected(place) == place; }));
    }
}

} // namespace
