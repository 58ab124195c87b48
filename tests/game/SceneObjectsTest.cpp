/*
 * Drives the objects that a scene is built from, such as animated clips, tap and swipe areas,
 * drags, drawers and hint markers, by direct calls or a simulated pointer. Handlers append words
 * to the fixture's log, so one string shows which reports came, how often and in what order. Many
 * coordinates and frame counts lie just inside or just outside a limit, so a small change to them
 * can change what is tested.
 */
#include "game/TestScene.h"
#include "utility/ExtMath.h"

namespace mox {

namespace {

using SceneObjects = InScene;
constexpr Point onIron {333, 332};

TEST_F(SceneObjects, ALoopDropsTheSurplusAndAnEndIsReportedOnceAStepAfterItsLastFrame)
{
    const auto washer = scene->addAnimated("washer_5");
    washer->setAnimation("frenzy"); // 2 to 20, looping.
    // 2 plus 17 is 19. Three more steps would wrap round to frame 3 if the surplus were carried,
    // but the loop restarts at 2.
    washer->updateAnimation(17);
    washer->updateAnimation(3);
    EXPECT_EQ(washer->image->currentFrame(), 2);

    const auto hero = scene->addAnimated("mox_5");
    scene->play(hero, "frown", [&] { log += hero->currAnimationType; }); // 71 to 100.
    // 71 plus 29 is 100, the last frame, and nothing is reported yet. The next step reports, and
    // the logged "idle" shows that the object has left the frown before its handler runs.
    hero->updateAnimation(29);
    EXPECT_EQ(log, "");
    hero->updateAnimation(1);
    EXPECT_EQ(log, "idle");

    scene->play(hero, "frown", Held);
    hero->updateAnimation(50);
    EXPECT_EQ(hero->image->currentFrame(), 100);
    EXPECT_EQ(log, "idle");
}

TEST_F(SceneObjects, ASecondTapIsSwallowedReportedOrRestartsAsTheFlagsSay)
{
    const struct {
        bool oneClickAtTime, goThrough;
        const char* reports;
        bool restarts;
    } cases[] = {{true, false, "tap ", false}, {false, false, "tap tap ", false}, {true, true, "tap tap ", true}};
    // goThrough lets the second tap in even while oneClickAtTime is set, and it also starts the
    // animation over, which frame 2 shows.
    for (const auto& each : cases) {
        log.clear();
        const auto iron = scene->addAnimated("iron_5", Tappable);
        scene->onTap(iron, noting("tap"));
        iron->oneClickAtTime = each.oneClickAtTime;
        iron->goThrough = each.goThrough;
        player.tap(onIron);
        player.tap(onIron);
        EXPECT_EQ(log, each.reports);
        EXPECT_EQ(iron->currFrame == 2, each.restarts);
        iron->removeSelf();
    }
}

TEST_F(SceneObjects, RandomIdlesCountOnlyTimeSpentIdle)
{
    const auto hero = scene->addAnimated("mox_5", RandomIdles);
    hero->setAnimation("frown");
    // The 30 frames of the frown must not count as waiting. If they did, the random idle would
    // already have begun by this check, since it starts within 108 frames of idling.
    player.runFrames(30 + 100);
    EXPECT_EQ(hero->currAnimationType, "idle");
    player.runFrames(8);
    EXPECT_EQ(hero->currAnimationType, "idleR1");
}

TEST_F(SceneObjects, AMissingDescriptionOrClipIsAnErrorThatNamesIt)
{
    using testing::StrEq, testing::ThrowsMessage;
    EXPECT_THAT(
        [&] { scene->addAnimated("nobody"); }, ThrowsMessage<std::exception>(StrEq("XML not found. Object: nobody")));
    EXPECT_THAT([&] { scene->addDrawer("nothing", {}); }, ThrowsMessage<std::exception>(testing::HasSubstr("nothing")));
    EXPECT_EQ(Data::pullImage("lvl5_fon1"), nullptr);
    // A failed add must not leave a half-built object in the list.
    EXPECT_TRUE(view().animatableVector.empty());
}

TEST_F(SceneObjects, ATapAreaTakesAnyReleaseStrictlyInsideItsWholeUnitCircle)
{
    // The fractions are cut off, which leaves the centre 500, 400 and the radius 50. The tap at
    // 550 is exactly 50 away and misses, while the release at 451 is 49 away and counts, although
    // its press was far outside.
    const auto area = scene->addTapArea("area", {500.9, 400.9}, 50.9);
    scene->onTap(area, noting("tap"));
    player.tap({550, 400});
    EXPECT_EQ(log, "");
    player.swipe({100, 300}, {451, 400});
    EXPECT_EQ(log, "tap ");
    area->deactivate();
    area->isClickable = true;
    player.tap({500, 400});
    EXPECT_EQ(log, "tap ");
}

TEST_F(SceneObjects, ASwipeCountsItsWayAlongItsDirectionFromInsideTheCircle)
{
    const auto area = scene->addSwipeArea(scene->addAnimated("pipe_5"), Direction::Left, {500, 400}, 50);
    // Lets one area serve all the cases; a used area is otherwise removed.
    area->removeAfterUse = false;
    scene->onSwipe(area, noting("swiped"));
    const struct {
        Point from, to;
        bool counts;
    } cases[] = {{{550, 400}, {480, 400}, true}, {{551, 400}, {300, 400}, false}, {{500, 400}, {431, 700}, false},
        {{500, 400}, {600, 400}, false}, {{500, 400}, {400, 200}, true}};
    // Starting exactly on the circle, 50 from the centre, is allowed, but 51 is not. Only the way
    // to the left is measured: 70 is enough and 69 is not, however far the pointer strays up or
    // down.
    for (const auto& each : cases) {
        log.clear();
        player.swipe(each.from, each.to);
        EXPECT_EQ(!log.empty(), each.counts) << &each - cases;
    }
    log.clear();
    player.press({500, 400});
    player.move({100, 400});
    player.release();
    EXPECT_EQ(log, "") << "no frame passed, so nothing was measured";
}

TEST_F(SceneObjects, ANamedSwipeReportsItselfOnceAndBeforeTheTapAreaUnderItsEnd)
{
    scene->onTap(scene->addTapArea("area", {500, 500}, 50), noting("area"));
    const auto pipe = scene->addAnimated("pipe_5");
    const auto swipe = scene->addSwipeArea(pipe, Direction::Down, {500, 400}, 50);
    swipe->setName("down");
    scene->onSwipe(swipe, noting("down"));
    player.swipe({500, 400}, {500, 500});
    // The first swipe has used up the swipe area, so this one reaches only the tap area under its
    // end.
    player.swipe({500, 400}, {500, 500});
    EXPECT_EQ(log, "down area area ");
    EXPECT_EQ(pipe->swipeManager, nullptr);
}

TEST_F(SceneObjects, ADragIsSatisfiedForGoodByOneDropNearItsGoal)
{
    const auto drag = scene->addDragObject("iron_5", {{200, 400}, 50}, {800, 400});
    scene->onDrop(drag, [&](bool onGoal) { log += onGoal ? "yes " : "no "; });
    // With the goal at 800, the drop at 640 is 160 away and fails, while 641 is 159 away and
    // succeeds. After that even a drop at 300 reports success.
    for (const double x : {640, 641, 300})
        player.swipe({200, 400}, {x, 400});
    EXPECT_EQ(log, "no yes yes ");
    EXPECT_EQ(drag->image->parent(), nullptr);
}

TEST_F(SceneObjects, ADrawerTogglesToTheFrontOnEveryTapButReportsOnlyWhileArmed)
{
    const auto drawer = scene->addDrawer("Lvl5_switcher", {188, -81}, {{423, 258}, 65});
    scene->addAnimated("pipe_5");
    scene->onToggle(drawer, [&](bool open) {
        log += open ? "open " : "shut ";
        scene->disarm(drawer);
    });
    // The first tap opens and disarms, the second shuts silently. Arming again lets the third
    // report its opening, and the fourth shuts silently, which leaves frame 1.
    player.tap({423, 258});
    player.tap({423, 258});
    scene->arm(drawer);
    player.tap({423, 258});
    player.tap({423, 258});
    EXPECT_EQ(log, "open open ");
    EXPECT_EQ(drawer->currFrame, 1);

    const Node& shown = *view().mainLayer->children().back();
    EXPECT_EQ(shown.name, "Lvl5_switcher");
    const Rect drawn = Data::requireImage("Lvl5_switcher")->bounds();
    // The shown image has a margin of about one pixel on each side of the drawn bounds.
    EXPECT_NEAR(shown.x, 188 + drawn.x - 1, 1.5);
    EXPECT_NEAR(shown.width(), drawn.width + 2, 2.5);
}

TEST_F(SceneObjects, AMovingImageCarriesItsTapAreaAndReportsEveryRun)
{
    const auto image = scene->addMovingImage("iron_5", {900, 100}, {-300, 0}, 600, view().mainLayer);
    scene->onLoopEnd(image, noting("run"));
    scene->onTap(image->associateClickable({10, 200}, 30, "rider"), noting("hit"));
    player.runFrames(14);
    // The area starts around 910, 300 with radius 30, so a hit at 760 means that it has travelled
    // between 120 and 180 with the image.
    player.tap({760, 300});
    player.runFrames(50);
    EXPECT_EQ(log, "hit run run ");
}

TEST_F(SceneObjects, ASwipeMarkerWaitsTravelsWaitsAndGoes)
{
    const auto marker = HelpSign::create(HelpSign::Type::Swipe, {238, 632}, 0.5);
    marker->destination = {510, 632};
    // Counted from the start, the marker is still hidden at frame 41, at its start at 72, at its
    // destination at 96 and gone by 126.
    player.runFrames(41);
    EXPECT_FALSE(marker->isShown());
    player.runFrames(1 + 30);
    // This is the image's corner, 19 left of and 23 above the marked point: 238 minus 19 is 219,
    // and 632 minus 23 is 609.
    EXPECT_EQ(marker->image->position(), (Point {219, 609}));
    player.runFrames(23);
    EXPECT_EQ(marker->image->currentFrame(), 2);
    player.runFrames(1);
    EXPECT_EQ(marker->image->position(), (Point {491, 609}));
    player.runFrames(30);
    EXPECT_TRUE(game().hints.empty());
}

// The badge stays on the step it was given while the hand plays, a later marker's from the moment it shows.
TEST_F(SceneObjects, SeveralTapMarkersOfOneHintShowTheirOrder)
{
    const auto first = HelpSign::create(HelpSign::Type::Tap, {100, 100});
    const auto stroke = HelpSign::create(HelpSign::Type::Swipe, {200, 100});
    const auto later = HelpSign::create(HelpSign::Type::Tap, {300, 100}, 0.5);
    // Step n shows badge frame n + 1, and the stroke uses up a number too, so the third marker
    // shows frame 4. A marker numbered alone keeps frame 1.
    HelpSign::numberSteps(game().hints);
    const auto badge = [](const HelpSign& marker) { return marker.image->inner("hint-step").currentFrame(); };
    player.runFrames(30);
    EXPECT_EQ(badge(*first), 2);
    player.runFrames(20);
    EXPECT_EQ(badge(*later), 4);
    EXPECT_EQ(badge(*first), 2);

    const auto alone = HelpSign::create(HelpSign::Type::Tap, {100, 100});
    HelpSign::numberSteps(std::span(game().hints).last(1));
    player.runFrames(10);
    EXPECT_EQ(badge(*alone), 1);
}

TEST_F(SceneObjects, ADrawGivesEveryNumberButTheExcludedOne)
{
    // With a range of 1 the excluded number is still drawn, as there is no other. The excluded 0
    // and 5 lie outside their ranges and change nothing.
    const std::tuple<int, int, std::set<int>> cases[]
        = {{1, 1, {1}}, {3, 0, {1, 2, 3}}, {3, 2, {1, 3}}, {3, 3, {1, 2}}, {2, 5, {1, 2}}};
    for (const auto& [range, excluded, expected] : cases) {
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i)
            drawn.insert(ExtMath::rngesusExclude(range, excluded));
        EXPECT_EQ(drawn, expected);
    }
}

} // namespace

} // namespace mox
