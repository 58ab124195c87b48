#include "game/TestScene.h"
#include "walk/Walkthrough.h"

// The mistakes that a new scene's author makes most. Each must stop the build or fail the scene's walkthrough with a
// message that names it; binding by name does not compile (mistakes/BindsByName.cpp).

namespace mox {

namespace {

using testing::EndsWith;

// A walkthrough of the laundry's slot whose one step is a piece of script, with the open scene in the laundry's place.
std::string walkthroughFailure(const std::function<void(OpenScene&)>& script)
{
    const walk::Case scratch {{"scratch.walk", 1}, "a scratch scene", InScene::atSlot(5),
        {{{"scratch.walk", 3}, [&](walk::Player&) { script(dynamic_cast<OpenScene&>(*game().currLevel)); }}}};
    return walk::play(scratch).value_or("it passed");
}

struct Mistakes : testing::Test {
    InScene::Swap swap;
};

TEST_F(Mistakes, EachOneFailsTheWalkthroughAndSaysWhichItWas)
{
    const std::pair<std::function<void(OpenScene&)>, std::string> cases[] = {
        {[](OpenScene&) { sounds().playSound("no such effect"); }, "the sound set has no \"no such effect\""},
        {[](OpenScene& scene) { scene.play(scene.addAnimated("mox_5"), "frwon"); }, "mox_5 has no animation \"frwon\""},
        {[](OpenScene& scene) {
             const auto area = scene.addTapArea("mouse", {655, 255}, 80);
             scene.stopClicks();
             scene.takeTaps(area, true);
         },
            "mouse was removed and takes no taps again"},
    };
    for (const auto& [script, named] : cases)
        EXPECT_THAT(walkthroughFailure(script),
            EndsWith("scratch.walk:3: case a scratch scene: a fault in the game: " + named));
    EXPECT_EQ(
        walkthroughFailure([](OpenScene& scene) { scene.play(scene.addAnimated("mox_5"), "frown"); }), "it passed");
}

TEST_F(Mistakes, AnUnknownSoundStillPlaysTheSetsFirstAndTheRecordNamesItsFile)
{
    walk::Player player(InScene::atSlot(5));
    sounds().playSound("no such effect");
    const platform::Playback& played = player.host().startedSounds.back();
    EXPECT_EQ(played.label, "no such effect");
    EXPECT_THAT(played.source, EndsWith("/Music_5lvl.mp3"));
}

TEST_F(Mistakes, AFaultThatTheStoryReliesOnIsDeclaredAndPasses)
{
    const walk::Case bum {{"scratch.walk", 1}, "the bum leaves", InScene::atSlot(1),
        {{{"scratch.walk", 3}, [](walk::Player&) { sounds().playSound("bumout"); }}}};
    EXPECT_EQ(walk::play(bum), std::nullopt);
}

TEST(MistakesDeathTest, ACopiedScriptThatKeepsAnotherContentsNumberStopsTheGame)
{
    EXPECT_DEATH(registerScene({.content = 5}, Registered<OpenScene>::make), "two scenes are registered for content 5");
}

} // namespace

} // namespace mox
