/*
 * Checks what surrounds the scenes: the fit to the screen, the animation clock, the console,
 * loading and saving. Cases that need only a running level use the fixture, while those that vary
 * the screen, the assets or the save launch a player of their own with a prepared setup. Files are
 * damaged in a temporary mirror of the assets, so the real ones stay unchanged.
 */
#include "game/TestScene.h"
#include "platform/Shape.h"
#include "platform/TestClips.h"
#include "utility/Console.h"

namespace mox {

namespace {

using walk::currentPlace, walk::isShown, walk::Player;
using Shell = InScene;

TEST(Fit, EachShapeOfScreenGetsItsScaleOffsetAndBars)
{
    // On a 1080 high screen the scale is 1080 / 768 = 1.40625, which makes the 1366 wide stage
    // 1920.9375 wide. Half of what 2340 leaves over is the offset 209.53125, and the right bar
    // starts at 209.53125 + 1920.9375 = 2130.46875. Bars overlap the screen by 50 at each end, and
    // the right and bottom ones are 300 thicker than the gap.
    const struct {
        platform::Size screen;
        double scale;
        Point offset;
        std::vector<Rect> bars;
    } cases[] = {
        {{1920, 1080}, 1.40625, {-0.46875, 0}, {}},
        {{2340, 1080}, 1.40625, {209.53125, 0}, {{0, -50, 209.53125, 1180}, {2130.46875, -50, 509.53125, 1180}}},
        {{1366, 1024}, 1, {0, 128}, {{-50, 0, 1466, 128}, {-50, 896, 1466, 428}}},
    };
    for (const auto& each : cases) {
        const Player player(InScene::atSlot(5, each.screen));
        EXPECT_EQ(view().standScale, each.scale);
        EXPECT_EQ(view().position(), each.offset);
        std::vector<Rect> bars;
        for (const NodePtr& shape : view().frameLayer->children())
            std::ranges::transform(
                dynamic_cast<platform::Shape&>(*shape).fills, std::back_inserter(bars), &platform::Shape::Fill::area);
        EXPECT_EQ(bars, each.bars);
    }
    // With a width of 1000, the limits read as shares of the width: frames are needed at 0.55 but
    // not just above it, and threeQuarters holds at 0.65 but not just below it.
    for (const int height : {550, 551, 649, 650}) {
        const Player player(InScene::atSlot(0, {1000, height}));
        EXPECT_EQ(game().needsFrames, height == 550);
        EXPECT_EQ(game().threeQuarters, height == 650);
    }
}

TEST(Fit, AResizeLeavesTheWideMenuCentred)
{
    const Player player(InScene::atSlot(0, {2340, 1080}));
    runtime().stage->resized.emit();
    // A scene on this screen has the offset 209.53125. The menu lies 278.4375 further left, which
    // is 198 stage units at scale 1.40625, and the resize must keep that shift.
    EXPECT_EQ(view().x, -68.90625);
}

TEST_F(Shell, TheAnimationClockCarriesItsRemainderAndDropsAStall)
{
    const auto hero = scene->addAnimated("mox_5");
    hero->setAnimation("idleR1");
    // 33 calls of 20 ms make 660 ms, or 20 steps of 33 ms. Without the carried remainder, each
    // step would use up two whole calls and only 16 would be reached.
    for (int i = 0; i < 33; ++i)
        view().render(20);
    EXPECT_EQ(hero->currFrame, 2 + 20);
    // A gap of 1001 ms counts as a stall and moves nothing, while the 990 ms below still count in
    // full as 30 steps.
    view().render(1001);
    EXPECT_EQ(hero->currFrame, 2 + 20);
    view().render(990);
    EXPECT_EQ(hero->currFrame, 2 + 50);
}

TEST_F(Shell, ATurnToPortraitIsUndone)
{
    using enum platform::Orientation;
    // Unknown means that nothing was forced, as a turn from one landscape side to the other is
    // allowed. That case must come first, because the host keeps the last forced orientation. A
    // turn to portrait goes back to the side before it, or to RotatedLeft if that was no landscape
    // side.
    for (const auto& [before, after, forced] : {std::array {RotatedLeft, RotatedRight, Unknown},
             {RotatedRight, Upright, RotatedRight}, {Upright, UpsideDown, RotatedLeft}}) {
        runtime().stage->orientationChanged.emit(before, after);
        EXPECT_EQ(player.host().orientation, forced);
    }
}

TEST_F(Shell, ASecondPawTakesTheFirstDown)
{
    game().addLoadImage();
    game().addLoadImage();
    // One removal must be enough after two additions.
    game().removePawImage();
    EXPECT_FALSE(isShown("load_paw"));
}

TEST_F(Shell, TheConsoleKnowsOneCommandAndKeepsAWrongOne)
{
    const auto lines = [] {
        std::vector<std::string> texts;
        for (const Node* node : walk::shownNodes()) {
            if (const auto* field = dynamic_cast<const platform::TextField*>(node))
                texts.push_back(field->text());
        }
        return texts;
    };
    using testing::UnorderedElementsAre;
    player.hitKey(platform::keys::f1);
    runtime().stage->enterText("Hi!é");
    player.hitKey(platform::keys::enter);
    EXPECT_THAT(lines(), UnorderedElementsAre("Moxyachnik above all!", "Hi!é", "Wrong command"));
    player.hitKey(platform::keys::f1);
    EXPECT_THAT(lines(), testing::IsEmpty());
    player.hitKey(platform::keys::f1);
    // The wrong text has outlived the closing. In UTF-8 the é takes two bytes, and one backspace
    // must remove both to leave the known command.
    player.hitKey(platform::keys::backspace);
    player.hitKey(platform::keys::enter);
    EXPECT_THAT(lines(), UnorderedElementsAre("Moxyachnik above all!", "", "Hi, handsome!"));
    // The running game already has its console, so a second one is refused.
    EXPECT_THROW(Console::startUp(), std::logic_error);
}

namespace fs = std::filesystem;

// The game's assets with one file changed or taken away. The others are links to the real ones.
struct ChangedAssets {
    ChangedAssets(const std::string& file, const std::optional<platform::Bytes>& replacement)
    {
        for (const auto& entry : fs::recursive_directory_iterator(real())) {
            const fs::path mirrored = copy.path() / "assets" / fs::relative(entry.path(), real());
            entry.is_directory() ? void(fs::create_directories(mirrored)) : fs::create_symlink(entry.path(), mirrored);
        }
        // The link must go before the replacement is written, since writing through it would
        // change the real asset.
        fs::remove(copy.path() / "assets" / file);
        if (replacement)
            platform::Disk().write(copy.path() / "assets" / file, *replacement);
    }

    // The path is absolute because the links point to it; a relative target would be looked up
    // from the folder of the link.
    static fs::path real() { return fs::canonical(platform::findFolderOfAssets() / "assets"); }
    static platform::Bytes read(const std::string& file) { return platform::readFile(real() / file); }

    // A description whose text is changed, and sealed again as the bake seals it.
    static platform::Bytes resealed(const std::string& file, const std::string& from, const std::string& to)
    {
        const platform::Bytes sealed = read(file);
        // The text starts at the first '<', after the seal. If from does not occur in it, replace
        // throws std::out_of_range, so no case runs on an unchanged description by mistake.
        std::string text = sealed.substr(sealed.find('<'));
        text.replace(text.find(from), from.size(), to);
        return Markup::seal(text);
    }

    platform::TemporaryFolder copy;
};

TEST(Loading, AFileThatFailsIsNamedAndTheLevelSelectOpens)
{
    const std::string description = "descriptions/level5.desc";
    platform::Bytes flipped = ChangedAssets::read(description);
    // Flips a single bit in the middle, which the seal has to notice.
    flipped[flipped.size() / 2] ^= 4;
    const auto read = ChangedAssets::read;
    const auto resealed = ChangedAssets::resealed;
    // The resealed descriptions carry a valid seal, so it is the check of their frame numbers that
    // must refuse them. The art of 2 is likewise an intact bundle, refused for the content it
    // names.
    const struct {
        std::string file;
        std::optional<platform::Bytes> replacement;
        std::string reason;
    } damages[] = {
        {"art/5.bundle", read("art/5.bundle").substr(0, 3000), "cut short"},
        {"art/5.bundle", read("art/2.bundle"), "it holds the art of 2, not of 5"},
        {"art/5.bundle", platform::Bundle::serialize("5", {platform::testPack().serialize()}), "it lacks the clip"},
        {"sounds/5lvl/iron.mp3", read("sounds/5lvl/iron.mp3").substr(0, 3000), "cut short"},
        {"sounds/5lvl/lvl5_loops.loops", read("sounds/5lvl/lvl5_loops.loops").substr(0, 3000), "cut short"},
        {description, flipped, "damaged"},
        {description, std::nullopt, "there is no such file"},
        {description, resealed(description, "start='2' end='20'", "start='-99999' end='20'"), "from frame -99999"},
        {description, resealed(description, "start='2' end='20'", "start='2' end='9999'"), "its clip has 68"},
    };
    for (const auto& [file, replacement, reason] : damages) {
        const ChangedAssets changed(file, replacement);
        walk::Setup setup = InScene::atSlot(5);
        setup.folderOfAssets = changed.copy.path();

        // Capturing starts before the launch, so that nothing written during the load is missed.
        testing::internal::CaptureStderr();
        Player player(setup);
        player.runFrames(10);
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
            testing::AllOf(testing::HasSubstr("cannot load " + (changed.copy.path() / "assets" / file).string()),
                testing::HasSubstr(reason)));
        EXPECT_EQ(currentPlace(), "select") << file;
        EXPECT_EQ(game().currLevel, nullptr);
        EXPECT_FALSE(isShown("load_paw"));
    }
}

TEST(Loading, DamagedBuiltInArtOrDescriptionStopsTheStartWithTheNameOfTheFile)
{
    const std::string description = "descriptions/menu/mainmenuMox.desc";
    platform::Bytes flipped = ChangedAssets::read(description);
    flipped.back() ^= 1;
    const std::pair<std::string, platform::Bytes> damages[] = {
        {description, flipped},
        {description, ChangedAssets::resealed(description, "start='1' end='38'", "start='1' end='3800'")},
        {"art/builtin.bundle", ChangedAssets::read("art/5.bundle")},
    };
    for (const auto& [file, replacement] : damages) {
        const ChangedAssets changed(file, replacement);
        walk::Setup setup;
        setup.folderOfAssets = changed.copy.path();
        // Built-in files are loaded during the launch, so the error leaves the player's
        // constructor instead of leading to the level select.
        EXPECT_THAT([&] { Player player(setup); },
            testing::ThrowsMessage<platform::LoadError>(testing::HasSubstr("assets/" + file)));
    }
}

TEST_F(Shell, TheBackKeyDoesNothingAtAnyMomentOfALoad)
{
    game().endLevel();
    game().menu->chooseLevel(5);
    int presses = 0;
    // Presses the key before each frame until the scene's hint button shows. The bound of 100 ends
    // a load that never finishes, and the later check for more than 3 presses makes sure that the
    // load really lasted several frames.
    for (; !isShown("hint_butt") && presses < 100; ++presses) {
        player.hitKey(platform::keys::back);
        ASSERT_FALSE(isShown("mainmenu_play") || isShown("lvlChoiceBack") || player.host().closed);
        player.runFrames(1);
    }
    EXPECT_GT(presses, 3);
    EXPECT_EQ(currentPlace(), "scene");
}

TEST_F(Shell, ALoadThatHasBeenUnloadedNeverSetsItsSceneUp)
{
    // Unloads once before the load has had a frame and once after its first.
    for (const int framesIntoTheLoad : {0, 1}) {
        game().endLevel();
        game().startLevel(5);
        player.runFrames(framesIntoTheLoad);
        Data::unload();
        player.runFrames(10);
        EXPECT_FALSE(game().inScene());
    }
}

TEST(SaveSlot, AFirstRunWritesEveryKey)
{
    const Player player({});
    platform::Store::Values expected {
        {"empty", false}, {"numberOfHints", 10}, {"noTutorial", false}, {"levelopened", 1}, {"hasPromted", false}};
    for (int number = 1; number <= 40; ++number)
        expected["ach" + std::to_string(number)] = false;
    // The whole map is compared, so a key added to the save must be added here too.
    EXPECT_EQ(player.savedValues(), expected);
}

TEST_F(Shell, SpentHintsWaitForTheNextSaveWhichCapsThemAndNeverLowersProgress)
{
    using Value = platform::Store::Value;
    game().hasHints();
    EXPECT_EQ(player.savedValues().at("numberOfHints"), Value(10));
    Data::numberOfHints = 12000;
    // Level 2 is below the 5 already reached, so the progress stays, but the call still saves, and
    // the 12000 hints are capped at 9999.
    Data::setLvlOpened(2);
    game().unlockAchievement(7);
    game().unlockAchievement(7);
    EXPECT_EQ(game().achievements->justOpenedAchievements, std::vector {7});

    // The test lets go of its scene first, because the relaunch replaces the game that the scene
    // belongs to.
    scene.reset();
    player.relaunch();
    EXPECT_EQ(Data::numberOfHints, 9999);
    EXPECT_EQ(Data::levelOpened, 5);
    EXPECT_TRUE(game().achievements->isAchievementUnlocked(7));
    // The unlocked state is saved, but the list of just opened achievements lasts only for one
    // run.
    EXPECT_TRUE(game().achievements->justOpenedAchievements.empty());
}

} // namespace

} // namespace mox
