/*
 * Bakes small timelines and checks where their parts end up, what they hit and which mistakes are
 * refused. The fixture supplies the description of one object and a square sprite; a test adds the
 * timeline, bakes both and asks for the clip at a given frame. Keys count time from 0 within their
 * animation while frames count from 1, so in a range that begins at frame 1 time 5 is frame 6. The
 * last tests hold whole bundles against a description, the clip table and the bundle that the
 * build made.
 */
#include "art/BakedArt.h"
#include "studio/Workshop.h"

using namespace studio;

namespace {

// Every bake rewrites the drawing and the timeline under the given name, so one test can run
// through many timelines.
struct Timeline : Workshop {
    // The animation "go" ends at 0, which leaves its length to the timeline. The first two take
    // frame 1 and frames 2 to 6, so a timeline for this object must reach at least frame 7.
    Timeline()
    {
        write("descriptions/menu/thing.xml",
            "<object name='thing' x='100' y='50'>\n<animation name='idle' start='1' end='1'/>\n"
            "<animation name='turn' start='2' end='6' loop='yes'/>\n<animation name='go' start='7' end='0'/></object>");
    }

    // The sprite "box" is 20 units square, round (0, 0).
    BakedArt bake(const std::string& timeline, const std::string& name = "builtin/test") const
    {
        write("assets/art/" + name + "/box.svg",
            "<svg xmlns='http://www.w3.org/2000/svg'><rect id='box' x='-10' y='-10' width='20' height='20'/></svg>");
        write("assets/art/" + name + "/clips.anim", timeline);
        return {project, name, project};
    }

    // Where the last sprite of the last clip is on the stage.
    static Point placeOf(const BakedArt& art, int frame)
    {
        const auto clip = art.place(art.films.back(), frame);
        platform::DrawList quads;
        clip->draw(quads, clip->matrix(), 1);
        return quads.back().matrix.map(quads.back().localRect().centre());
    }
};

TEST_F(Timeline, KeysGlideAddUpAndHandOver)
{
    // Each row gives the keys, a time and the box's place then; it starts at (200, 200) and "end"
    // is time 20. In the third row the second key takes over at time 5, where x is 250, and is
    // halfway to 0 at time 6: 125. With repeat=2 and phase=.5, time 7 is 7 / 20 * 2 + 0.5 = 1.2
    // rounds, so x is a fifth of the way from 200 to 300: 220. In the last row the keys fall at 2,
    // 4 and 6, and by time 5 only 10 and 20 have been added.
    const std::tuple<std::string, int, Point> cases[] = {
        {"0..10 box x=300 ease=linear", 5, {250, 200}},
        {"0..end box x=100:300>100 ease=linear", 15, {200, 200}},
        {"0..10 box x=300 ease=linear\n    5..7 box x=0 ease=linear", 6, {125, 200}},
        {"0..4 box x+=10\n    +4 box x+=10\n    = box y=100", 20, {220, 100}},
        {"0..4 box x+=50\n    10..20 box x=0 ease=linear", 15, {125, 200}},
        {"0..20 box x~=30", 15, {170, 200}},
        {"0..100% box x=400 arc=80", 10, {300, 120}},
        {"0..20 box x=200:300 ease=linear repeat=2 phase=.5", 7, {220, 200}},
        {"0..10 box pin=hand,5,0\n    10..20 hand y=500", 20, {605, 500}},
        {"2 box pin=50,60\n    4..8 box pin=off ease=linear", 6, {125, 130}},
        {"each i in 1..3\n      {i*2} box x+={i*10}", 5, {230, 200}},
    };
    for (const auto& [keys, time, expected] : cases) {
        const auto art
            = bake("clip a\n  part hand sprite=none at=600,100\n  part box at=200,200\n  frames 1..21\n    " + keys);
        EXPECT_LT((placeOf(art, time + 1) - expected).length(), 0.3) << keys;
    }
}

TEST_F(Timeline, TheClipsPlaceOnTheStageIsUndone)
{
    // The part's place is given on the stage, 40 below the origin. Undoing the scale of 2 leaves
    // 20, and undoing the turn and the mirroring lays that along negative x, hence (-20, 0) in the
    // clip's own space.
    const auto art = bake("clip a origin=300,100 scale=2 rot=90 mirrored\n  part box at=300,140");
    EXPECT_LT((placeOf(art, 1) - Point {300, 140}).length(), 0.3);
    const Rect own = art.place(art.films[0], 1)->bounds();
    EXPECT_LT((own.centre() - Point {-20, 0}).length(), 0.3);
    EXPECT_EQ(art.pack.sprites[0].width, 2 * 20 + 2) << "twice its shown size, and a border";
}

TEST_F(Timeline, RangesComeFromTheDescriptionAndAnimationsCanContinueOneAnother)
{
    const auto art
        = bake("clip thing\n  part box at=200,200\n  anim idle\n  anim turn\n    0..end box x=300 ease=linear\n"
               "  anim go length=4 from=turn\n    0..end box y=500");
    // One frame for "idle", five for "turn" and the four that the timeline gives to "go".
    EXPECT_EQ(art.films[0].frames.size(), 10U);
    // The loop's end is time 5 although its last frame is time 4, so x is 200 + 100 * 4 / 5 = 280.
    // Reaching 300 on frame 6 would show nearly the same picture twice when the loop wraps to its
    // start.
    EXPECT_NEAR(placeOf(art, 6).x, 280, 0.3) << "a loop ends one frame after its last";
    // The animation that continues the loop starts from its end value of 300, which no frame of
    // the loop itself shows.
    EXPECT_LT((placeOf(art, 10) - Point {300, 500}).length(), 0.3);
}

TEST_F(Timeline, APoseUndoesWhatOnlyAnotherPoseSetAndAMotionStretches)
{
    const auto art
        = bake("puppet doll\n  part box at=0,0\n  pose left\n    box x=-50\n  pose up\n    box y=-50\n"
               "  motion nod length=4\n    0..4 box y+=10>0\n"
               "clip a\n  puppet doll at=200,200\n  frames 1..30\n    0 doll pose=left\n    2..4 doll pose=up\n"
               "    10..26 doll play=nod");
    // The pose "left" sets only x, giving 200 - 50 = 150 from the first frame.
    EXPECT_LT((placeOf(art, 1) - Point {150, 200}).length(), 0.3);
    // The pose "up" says nothing of x, so x has to go back to 200. The motion of 4 is stretched
    // over times 10 to 26, and frame 19 is time 18, its middle, where it adds its full 10: 200 -
    // 50 + 10 = 160.
    EXPECT_LT((placeOf(art, 19) - Point {200, 160}).length(), 0.3);
}

TEST_F(Timeline, HitsAreOnWhatIsSolidAndNothingOffStageIsBaked)
{
    const auto art
        = bake("clip a\n  part box at=100,100\n  part glow sprite=box at=200,100 nohit\n"
               "  part grip sprite=box at=300,100 ghost\n  part cut sprite=box at=400,100 crop=400,0,99,999\n"
               "  part far sprite=box at=3000,100 scale=3");
    const auto clip = art.place(art.films[0], 1);
    // Each box reaches 10 to either side of its centre, so 115 misses the first one. The crop
    // keeps only what lies right of 400, so of the box around 400 the point 395 is gone and 405
    // remains. A ghost still takes hits; a nohit part does not.
    for (const auto& [x, hit] :
        {std::pair {100, true}, {115, false}, {200, false}, {300, true}, {395, false}, {405, true}})
        EXPECT_EQ(clip->hitTest({double(x), 100}) != nullptr, hit) << x;
    // The four parts on the stage share one sprite. The part at 3000 is shown three times as large
    // and would have needed a bigger one had it been baked.
    EXPECT_EQ(art.pack.sprites.size(), 1U);
}

TEST_F(Timeline, BadWorkIsRefusedWithItsFileAndLine)
{
    const std::string thing = "clip thing\n  part box at=50,50\n  anim idle\n  anim turn\n    0..end box x=9\n";
    const std::tuple<std::string, int, std::string> cases[] = {
        {"clip a\n  part sofa", 2, "unknown sprite \"sofa\""},
        {"clip a\n  puppet mox\n  frames 1\n    0 mox pose=handstand", 4, "unknown pose \"handstand\""},
        {"clip a\n  part box\n  frames 1..9\n    0..4 box colour=3", 4, "unknown property"},
        {"clip a\n  part box\n  frames 1..9\n    20 box x=3", 4, "outside its animation"},
        {"clip a\n  part box\n  frames 1..9", 3, "nothing changes"},
        {"clip a\n  part box\n  frames 1..9\n    0..4 box x=3\n    2..4 cut", 5, "a cut falls on one frame"},
        {"effect wink length=4\n  part box\n  0 cut\nclip a\n  part box\n  frames 1..9\n    0 fx wink", 3,
            "only an animation can cut"},
        {thing + "  anim fly length=3", 6, "unknown animation \"fly\""},
        {thing, 1, "needs 7 frames"},
        {thing + "  anim go length=1", 1, "would never end"},
        {"clip thing\n  part box\n  anim idle\n  anim go length=3\n    0..end box x=9", 1, "is not animated"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { bake(std::get<0>(each)); },
            refusal("clips.anim:" + std::to_string(std::get<1>(each)), std::get<2>(each)));
}

TEST_F(Timeline, ABundleMustHoldWhatItsDescriptionAndTheClipTableNeed)
{
    // The object's name stands on the second line of the description, which is the line that the
    // first refusal must give.
    write("descriptions/level46.xml", "<level><objects>\n<object name='SpecLvl3_mox'/></objects></level>");
    EXPECT_THAT([&] { bake("clip a\n  part box", "46"); }, refusal("level46.xml:2", "SpecLvl3_mox"));
    // The description is now satisfied, yet the bundle is still refused for a clip that the
    // description never mentions.
    EXPECT_THAT([&] { bake("clip SpecLvl3_mox\n  part box", "46"); }, refusal("clips.anim:1", "SpecLvl3_Fon"));
    EXPECT_THAT(
        [&] { linkBuiltIn(project, {bake("clip a\n  part box").pack.serialize()}); }, refusal("builtin:1", "credits"));
}

TEST_F(Timeline, BakingAgainGivesTheVeryBytesThatTheBuildMade)
{
    const auto again = platform::Bundle::serialize("5", {BakedArt(MOX_PROJECT, "5", project).pack.serialize()});
    // On Linux this link leads to the running test program, so the bundle is looked for beside the
    // binary, wherever the test is started from. The build must have made it from the present
    // sources, or the bytes will differ.
    const Path built = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets/art/5.bundle";
    EXPECT_TRUE(again == readSource(built));
}

} // namespace
