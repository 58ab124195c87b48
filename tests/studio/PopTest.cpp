/*
 * Checks how two pictures are told apart and how the same judgement is applied to the frames of a
 * baked clip. The first tests paint plain squares and hand the before and after pictures straight
 * to the comparison. The later ones write a small drawing and a timeline into the fixture's
 * project, bake them and read the findings as sorted text lines. Those lines count frames from 1
 * while the timeline keys count from 0, so a change at key 10 is reported as 10>11.
 */
#include "art/Pops.h"
#include "studio/Workshop.h"

using namespace studio;

namespace {

using Kind = Change::Kind;

// A picture 200 by 100 pixels with squares on nothing.
struct Square {
    int x;
    int y;
    int size;
    platform::Colour colour = 0xff3060a0;
};

// The pixel index is made straight from x and y, so each square must lie wholly inside the 200 by
// 100 picture. A later square paints over an earlier one, and a square of size 0 paints nothing,
// which is how the tests get an empty picture.
platform::Image drawn(std::initializer_list<Square> squares)
{
    platform::Image image({200, 100});
    for (const Square& square : squares) {
        for (int y = square.y; y < square.y + square.size; ++y) {
            for (int x = square.x; x < square.x + square.size; ++x)
                image.editPixels()[std::size_t(y) * 200 + x] = square.colour;
        }
    }
    return image;
}

TEST(Difference, TellsAPopFromAMovement)
{
    // An empty kind means that no change may be reported. The growing and shrinking squares share
    // the centre (70, 40), so only their size differs: 64 + 12 / 2 and 40 + 60 / 2 are both 70.
    // The overlapping leap moves 22 pixels, so 18 columns of the old and new squares coincide and
    // it must still count as a jump.
    const std::tuple<std::string, Square, Square, std::optional<Kind>> cases[] = {
        {"a small step", {40, 40, 20}, {43, 41, 20}, {}},
        {"a fade", {40, 40, 20}, {40, 40, 20, 0xdd2c589a}, {}},
        {"a leap", {20, 40, 20}, {140, 40, 20}, Kind::Jump},
        {"a leap that overlaps", {40, 30, 40}, {62, 30, 40}, Kind::Jump},
        {"five times as wide", {64, 34, 12}, {40, 10, 60}, Kind::Grows},
        {"a fifth as wide", {40, 10, 60}, {64, 34, 12}, Kind::Shrinks},
        {"another colour", {40, 40, 30}, {40, 40, 30, 0xffe0a020}, Kind::NewDesign},
        {"from nothing", {0, 0, 0}, {90, 40, 24}, Kind::Appears},
        {"into nothing", {90, 40, 24}, {0, 0, 0}, Kind::Vanishes},
    };
    for (const auto& [name, before, after, kind] : cases) {
        const auto changes = compare(drawn({before}), drawn({after}));
        if (!kind) {
            EXPECT_THAT(changes, testing::IsEmpty()) << name;
            continue;
        }
        // An assertion that stops the test, because the next line reads the first element.
        ASSERT_THAT(changes, testing::SizeIs(1)) << name;
        EXPECT_EQ(changes[0].kind, *kind) << name << ": " << nameOf(changes[0].kind);
    }
}

TEST(Difference, SaysHowFarAndHowMuchAndTheWorstComesFirst)
{
    // One square leaps from x 20 to 140 while the other changes colour where it stands, so a
    // single comparison has to yield two separate changes.
    const auto changes
        = compare(drawn({{20, 40, 20}, {150, 10, 10}}), drawn({{140, 40, 20}, {150, 10, 10, 0xffe0a020}}));
    ASSERT_THAT(changes, testing::SizeIs(2));
    EXPECT_EQ(changes[0].kind, Kind::Jump);
    EXPECT_NEAR(changes[0].figure, 120, 2);
    // The box takes in both the old and the new place: x 20 to 160 and y 40 to 60, whose centre is
    // (90, 50).
    EXPECT_LT((changes[0].box.centre() - platform::Point {90, 50}).length(), 3);
    EXPECT_EQ(changes[1].kind, Kind::NewDesign);
    EXPECT_NEAR(changes[1].area, 100, 1);

    // The figure of a growth is the ratio of the widths, here 60 / 12 = 5.
    const auto growth = compare(drawn({{64, 34, 12}}), drawn({{40, 10, 60}}));
    EXPECT_NEAR(growth.at(0).figure, 5, 0.2);
}

struct PopFinder : Workshop {
    // "box" is 100 units square round (0, 0), "flag" the same in another colour.
    BakedArt bake(const std::string& timeline) const
    {
        write("assets/art/builtin/test/box.svg",
            "<svg xmlns='http://www.w3.org/2000/svg'><rect id='box' x='-50' y='-50' width='100' height='100' "
            "fill='#3060a0'/><rect id='flag' x='-50' y='-50' width='100' height='100' fill='#e0a020'/></svg>");
        write("assets/art/builtin/test/clips.anim", timeline);
        return {project, "builtin/test", project};
    }

    // The filter lets every name through, so nothing is left out of the search. Sorting makes the
    // expected lists independent of the order in which the pops are found.
    static std::vector<std::string> found(const BakedArt& art)
    {
        std::vector<std::string> lines;
        for (const Pop& pop : findPops(art, [](const std::string&) { return true; }))
            lines.push_back(pop.clip + " " + pop.animation + " " + std::to_string(pop.before) + ">"
                + std::to_string(pop.after) + " " + nameOf(pop.kind));
        std::ranges::sort(lines);
        return lines;
    }
};

TEST_F(PopFinder, FindsWhatPopsInAClipAndSkipsACut)
{
    // The glide of x covers about 13 units a frame and must not be reported, even while the sprite
    // changes under it. The return from 700 to 300 at key 33 would be a jump, but the cut on the
    // same key excuses it.
    const auto art = bake("clip a\n  part box at=300,300\n  part gone sprite=box at=1000,300\n"
                          "  frames 1..40\n    0..30 box x=700 ease=linear\n"
                          "    10 box y=500\n    20 box sprite=flag\n    25 gone hide\n"
                          "    33 box x=300\n    33 cut\n");
    EXPECT_THAT(
        found(art), testing::ElementsAre("a 1..40 10>11 jumps", "a 1..40 20>21 new design", "a 1..40 25>26 vanishes"));
}

TEST_F(PopFinder, ComparesEachAnimationWithWhereItBeginsAndWithWhatItTakesOver)
{
    // Frame 2 is compared with the first frame of "held", where the box stands at 500, so the copy
    // at 640 jumps by 140. Frames 11 to 20 carry on from 2..10 and glide, so they add nothing.
    // Frame 21 is compared with frame 1 and not with frame 20, or the copy would also be reported
    // as vanishing. The last range moves the box to 900 at once, under a cut.
    const auto art = bake("clip held\n  part box at=500,300\n  frames 1\n"
                          "clip taker\n  part box at=200,300\n  part copy sprite=box at=640,300 hidden\n"
                          "  frames 1\n  frames 2..10 with=held:0\n    0 copy show\n    0..8 copy x=700\n"
                          "  frames 11..20 from=2..10\n    0..9 copy y=400\n"
                          "  frames 21..30\n    0 box sprite=flag\n    0..9 box y=320\n"
                          "  frames 31..40\n    0 cut\n    0 box x=900\n    0..9 box y=320\n");
    EXPECT_THAT(found(art), testing::ElementsAre("taker 2..10 1>2 jumps", "taker 21..30 1>21 new design"));
}

} // namespace
