/*
 * Tests timers and tweens on a clock that moves only when told to, so each moment is exact. A test
 * starts something, advances the clock past the interesting times and looks at a log, a counter or
 * the tweened value. The returned handles are kept in variables, and some tests use them to cancel
 * or to ask whether the work is over.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(Timers, FireInOrderOfTimeAndWhatTheyStartWaitsForTheNextTick)
{
    Clock clock;
    std::string log;
    Subscription started, doomed;
    // Started before the earlier timer, so the log shows the order of due times and not of
    // creation.
    const auto late = clock.after(30, [&] { log += "late "; });
    const auto early = clock.after(10, [&] {
        log += "early ";
        started = clock.after(0, [&] { log += "started "; });
        // Both timers fall due within the same advance to 33, yet a cancelled one must not fire.
        doomed.cancel();
    });
    doomed = clock.after(20, [&] { log += "doomed "; });
    clock.advanceTo(33);
    EXPECT_EQ(log, "early late ");
    clock.advanceTo(66);
    clock.advanceTo(99);
    EXPECT_EQ(log, "early late started ");
}

TEST(Timers, ARepeatingOneKeepsItsBeatButDoesNotCatchUpAfterAStall)
{
    Clock clock;
    int beats = 0;
    const auto timer = clock.every(80, [&] { ++beats; });
    for (int frame = 1; frame <= 24; ++frame)
        clock.advanceTo(timeOfFrame(frame));
    // 24 frames last 800 ms, room for ten beats of 80. Counting each wait from the frame that
    // served the last beat would stretch it to three frames and give only eight.
    EXPECT_EQ(beats, 10);
    clock.advanceTo(9000);
    // About a hundred beats were missed, but only one is made up.
    EXPECT_EQ(beats, 11);
}

TEST(Tweens, FollowTheirCurveAndCompleteOnceExactlyOnTheGoal)
{
    const std::pair<Ease, double> atAQuarter[] = {{Ease::Linear, 25}, {Ease::QuadIn, 6.25}, {Ease::QuadOut, 43.75},
        {Ease::QuadInOut, 12.5}, {Ease::SineIn, 7.61}, {Ease::SineOut, 38.27}, {Ease::SineInOut, 14.64}};
    for (const auto& [ease, expected] : atAQuarter) {
        Clock clock;
        double value = 100;
        int completions = 0;
        // The empty owner means that there is none, not that it has gone, so the tween runs to its
        // end.
        const auto tween = clock.tween({{}, {{&value, 200}}, 400, ease, [&] { ++completions; }});
        clock.advanceTo(100);
        EXPECT_NEAR(value, 100 + expected, 0.01);
        clock.advanceTo(450);
        clock.advanceTo(500);
        EXPECT_EQ(value, 200);
        EXPECT_EQ(completions, 1);
    }
}

TEST(Tweens, CancellingAnObjectsTweensLeavesItWhereItIsAndOthersAlone)
{
    Clock clock;
    const auto mine = std::make_shared<double>(0), other = std::make_shared<double>(0);
    const auto first = clock.tween({mine, {{mine.get(), 100}}, 100, Ease::Linear, [] { FAIL(); }});
    const auto second = clock.tween({other, {{other.get(), 100}}, 100, Ease::Linear});
    clock.advanceTo(50);
    clock.cancelTweensOf(mine.get());
    clock.advanceTo(100);
    EXPECT_EQ(*mine, 50);
    EXPECT_EQ(*other, 100);
}

TEST(Tweens, ATweenWhoseObjectIsGoneStopsWithoutTouchingItOrCompleting)
{
    Clock clock;
    auto node = std::make_shared<double>(0);
    double* const value = node.get();
    const auto tween = clock.tween({node, {{value, 100}}, 100, Ease::Linear, [] { FAIL(); }});
    clock.advanceTo(50);
    // The tween must not keep its object alive, or it would go on to the goal and call FAIL.
    node.reset();
    clock.advanceTo(100); // The sanitizers would catch a write to the freed value.
    EXPECT_FALSE(tween);
}

TEST(Timers, AHandleSaysWhenItsTimerHasRunItsCourse)
{
    Clock clock;
    const auto once = clock.after(10, [] {});
    const auto again = clock.every(10, [] {});
    clock.advanceTo(20);
    EXPECT_FALSE(once);
    EXPECT_TRUE(again);
}

} // namespace
