#include "game/TestScene.h"
#include "platform/Shape.h"
#include "utility/Console.h"

namespace mox {

namespace {

using walk::currentPlace, walk::isShown, walk::Player;
using Shell = InScene;

TEST(Fit, EachShapeOfScreenGetsItsScaleOffsetAndBars)
{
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
    EXPECT_EQ(view().x, -68.90625);
}

TEST_F(Shell, TheAnimationClockCarriesItsRemainderAndDropsAStall)
{
    const auto hero = scene->addAnimated("mox_5");
    hero->setAnimation("idleR1");
    for (int i = 0; i < 33; ++i)
        view().render(20);
    EXPECT_EQ(hero->currFrame, 2 + 20);
    view().render(1001);
    EXPECT_EQ(hero->currFrame, 2 + 20);
    view().render(990);
    EXPECT_EQ(hero->currFrame, 2 + 50);
}

TEST_F(Shell, ATurnToPortraitIsUndone)
{
    using enum platform::Orientation;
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
    player.hitKey(platform::keys::backspace);
    player.hitKey(platform::keys::enter);
    EXPECT_THAT(lines(), UnorderedElementsAre("Moxyachnik above all!", "", "Hi, handsome!"));
    EXPECT_THROW(Console::startUp(), std::logic_error);
}

TEST(Loading, AFileThatFailsIsNamedAndTheLevelSelectOpens)
{
    namespace fs = std::filesystem;
    for (const std::string file : {"art/5.bundle", "sounds/5lvl/iron.mp3", "sounds/5lvl/lvl5_loops.loops"}) {
        const platform::TemporaryFolder copy;
        walk::Setup setup = InScene::atSlot(5);
        const fs::path real = fs::canonical(std::exchange(setup.folderOfAssets, copy.path()) / "assets");
        fs::copy(real, copy.path() / "assets", fs::copy_options::recursive);
        platform::Disk().replace(copy.path() / "assets" / file, platform::readFile(real / file).substr(0, 3000));

        testing::internal::CaptureStderr();
        Player player(setup);
        player.runFrames(10);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(file));
        EXPECT_EQ(currentPlace(), "select");
        EXPECT_EQ(game().currLevel, nullptr);
        EXPECT_FALSE(isShown("load_paw"));
    }
}

TEST_F(Shell, TheBackKeyDoesNothingAtAnyMomentOfALoad)
{
    game().endLevel();
    game().menu->chooseLevel(5);
    int presses = 0;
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
    EXPECT_EQ(player.savedValues(), expected);
}

TEST_F(Shell, SpentHintsWaitForTheNextSaveWhichCapsThemAndNeverLowersProgress)
{
    using Value = platform::Store::Value;
    game().hasHints();
    EXPECT_EQ(player.savedValues().at("numberOfHints"), Value(10));
    Data::numberOfHints = 12000;
    Data::setLvlOpened(2);
    game().unlockAchievement(7);
    game().unlockAchievement(7);
    EXPECT_EQ(game().achievements->justOpenedAchievements, std::vector {7});

    scene.reset();
    player.relaunch();
    EXPECT_EQ(Data::numberOfHints, 9999);
    EXPECT_EQ(Data::levelOpened, 5);
    EXPECT_TRUE(game().achievements->isAchievementUnlocked(7));
    EXPECT_TRUE(game().achievements->justOpenedAchievements.empty());
}

} // namespace

} // namespace mox
