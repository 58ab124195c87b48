/*
 * Checks on a narrower and a wider screen that the tutorial's veils leave no pixel of the game
 * uncovered, both right after play is pushed and when the crowbar step appears.
 */
#include "game/TestScene.h"

namespace mox {

namespace {

TEST(Tutorial, ItsVeilsCoverAllThatIsVisible)
{
    for (const platform::Size screen : {platform::Size {1280, 800}, {2340, 1080}}) {
        SCOPED_TRACE(screen.width);
        walk::Player player(InScene::atSlot(0, screen));
        // Relies on the veil being the topmost child of the layer at that moment, and reduces the
        // picture to its distinct colours, so a single uncovered pixel adds a second one.
        const auto coloursOnScreen = [&] {
            // Made opaque, since a veil is so only for an instant.
            view().uiLayer->children().back()->alpha = 1;
            const platform::Image shot = player.host().screenshot();
            return std::set(shot.pixels().begin(), shot.pixels().end());
        };
        const auto onlyTheVeil = testing::ElementsAre(0xff120012);

        player.pushButton("mainmenu_play");
        EXPECT_THAT(coloursOnScreen(), onlyTheVeil);
        ASSERT_TRUE(player.waitUntil([] { return walk::isShown("tut_crowbar"); }));
        EXPECT_THAT(coloursOnScreen(), onlyTheVeil);
    }
}

} // namespace

} // namespace mox
