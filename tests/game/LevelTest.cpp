/*
 * Tests the life of an open scene: its outcome, its hints and what is left after a teardown or an
 * exit. Most cases script the fixture's scene, run frames and then compare the log, the current
 * place or the shown nodes.
 */
#include "game/TestScene.h"

namespace mox {

namespace {

using Scene = InScene;
using walk::currentPlace, walk::isShown;

TEST_F(Scene, AFailureThatHasBegunStandsAgainstALateWin)
{
    // The frown ends after the failure is set but before its screen opens, so the win is asked for
    // in between.
    scene->play(scene->addAnimated("mox_5"), "frown", [&] {
        log += scene->beginWin() ? "won" : "too late";
        scene->setWinTimer(0);
    });
    scene->setFail(1500);
    player.runFrames(200);
    EXPECT_EQ(log, "too late");
    EXPECT_EQ(currentPlace(), "fail");
    EXPECT_EQ(Data::levelOpened, 5);
}

TEST_F(Scene, AWinThatHasBegunStandsAndItsScreenOpensOnce)
{
    scene->setWinTimer(100);
    scene->setFail(0);
    player.runFrames(60);
    scene->deleteObjects();
    scene->setWinTimer(0);
    player.runFrames(60);
    EXPECT_EQ(currentPlace(), "win");
    EXPECT_EQ(game().menu->failAnimation, nullptr);
    // A second win screen would not change the current place, but it would start this sound again.
    EXPECT_EQ(std::ranges::count(player.host().startedSounds, "win", &platform::Playback::label), 1);
}

TEST_F(Scene, InputCanComeBackAfterStopClicksButNotAfterTheOutcome)
{
    const auto iron = scene->addAnimated("iron_5", Tappable);
    const auto hero = scene->addAnimated("mox_5");
    for (const bool decided : {false, true}) {
        scene->play(hero, "frown", [&] { scene->takeTaps(iron, true); });
        // Both calls block taps before the frown has run a frame, and its end then asks for them
        // back. The 9000 keeps the fail screen away during the 40 frames. The undecided round
        // comes first, since an outcome would last into the next one.
        decided ? scene->setFail(9000) : scene->stopClicks();
        player.runFrames(40);
        EXPECT_EQ(iron->isClickable(), !decided);
    }
}

TEST_F(Scene, ItCanTearItselfDownInsideAReportAndBuildAnew)
{
    scene->after(500, noting("old timer"));
    scene->onTap(scene->addAnimated("iron_5", Tappable), [&] {
        // Destroys the iron while its own tap is being reported. The second call meets a scene
        // that is already empty.
        scene->deleteObjects();
        scene->deleteObjects();
        scene->addAnimated("pipe_5");
        scene->afterFrames(40, noting("new timer"));
    });
    player.tap({333, 332});
    player.runFrames(39);
    EXPECT_EQ(log, "");
    player.runFrames(50);
    EXPECT_EQ(log, "new timer ");
    EXPECT_FALSE(isShown("iron_5"));
    EXPECT_EQ(scene->objectsPool().size(), 1U);
}

TEST_F(Scene, NothingOfItRunsOnceItHasBeenLeft)
{
    double value = 0;
    scene->after(100, noting("timer"));
    scene->everyFrame(noting("frame"));
    scene->tween({{}, {{&value, 1}}, 100});
    // This pointer keeps the moving image alive after the scene has gone, so its x can still be
    // read.
    const auto image = scene->addMovingImage("iron_5", {}, {100, 0}, 900, view().mainLayer);
    scene->showHint();
    scene->setWinTimer(100);
    player.hitKey(platform::keys::back);
    player.runFrames(60);
    EXPECT_EQ(log, "");
    EXPECT_EQ(value, 0);
    EXPECT_EQ(image->image->x, 0);
    EXPECT_FALSE(isShown("hintSign"));
    EXPECT_EQ(currentPlace(), "select");
}

TEST_F(Scene, LeavingDuringAnOpeningTakesBothPawsDownButItsOwnTeardownDoesNot)
{
    game().addLoadImage();
    scene->addVeil();
    scene->deleteObjects();
    EXPECT_EQ(std::ranges::count(walk::shownNodes(), "load_paw", &Node::name), 2);
    player.hitKey(platform::keys::back);
    EXPECT_FALSE(isShown("load_paw"));
}

TEST(Lifetimes, WhatARoomKeepsMakingItDoesNotKeepForever)
{
    walk::Player player(InScene::atSlot(5)); // The laundry hangs a new lamp each time the light goes out.
    const std::size_t before = game().currLevel->objectsPool().size();
    // A hundred taps put the light out about fifty times, so lamps that were kept would far exceed
    // the one extra object allowed.
    for (int flick = 0; flick < 100; ++flick)
        player.tap({423, 258});
    EXPECT_LE(game().currLevel->objectsPool().size(), before + 1);
}

TEST_F(Scene, TheLadderShowsTheFirstStepNotTakenAndAMarkerFindsItsThing)
{
    using Marker = OpenScene::Marker;
    const auto lastMarker = [] { return game().hints.back()->corner + HelpSign::fingertip; };
    const std::pair<std::array<bool, 3>, Point> cases[]
        = {{{false, false, false}, {1, 1}}, {{true, false, true}, {2, 2}}, {{true, true, true}, {3, 3}}};
    for (const auto& [taken, shown] : cases) {
        // The first false step wins, whatever follows it: true, false, true gives step 2. With all
        // taken, the last one is shown.
        scene->climb(
            {{taken[0], Marker::tap({1, 1})}, {taken[1], Marker::tap({2, 2})}, {taken[2], Marker::tap({3, 3})}});
        EXPECT_EQ(lastMarker(), shown);
    }
    scene->tapHint(scene->addTapArea("mouse", {655, 255}, 80));
    EXPECT_EQ(lastMarker(), (Point {655, 255}));
    // The marker goes to the centre of the drawer's tap circle, not to its image position.
    scene->tapHint(scene->addDrawer("Lvl5_switcher", {188, -81}, {{423, 258}, 65}));
    EXPECT_EQ(lastMarker(), (Point {423, 258}));
}

TEST_F(Scene, TheEndOfAHintPauseLiftsEveryBlockOnHints)
{
    scene->showHint();
    scene->showHint();
    // Two calls cost one hint, because the first blocks the second until the pause ends.
    EXPECT_EQ(Data::numberOfHints, 9);
    scene->noHint = true;
    player.runFrames(45);
    scene->showHint();
    EXPECT_EQ(Data::numberOfHints, 8);
}

} // namespace

} // namespace mox
