/*
 * Lets a seeded monkey play in the menus, as slot 0, and in each slot whose content has a scene,
 * and expects no exception. Each slot is a test of its own and launches a new player for each
 * round.
 */
#include "walk/Monkey.h"
#include "game/TestScene.h"

#include <cstdlib>

namespace mox {

namespace {

std::vector<int> menusAndPlayableSlots()
{
    std::vector<int> slots {0};
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (sceneInfo(contentOfSlot(slot)))
            slots.push_back(slot);
    }
    return slots;
}

struct Monkey : testing::TestWithParam<int> { };

// For a longer soak, set MOX_MONKEY_ROUNDS.
TEST_P(Monkey, BreaksNothing)
{
    const char* wanted = std::getenv("MOX_MONKEY_ROUNDS");
    const platform::Size screens[] = {{1366, 768}, {1560, 720}, {1024, 768}};
    for (int round = 0; round < (wanted ? std::stoi(wanted) : 6); ++round) {
        walk::Setup setup = InScene::atSlot(GetParam(), screens[round % 3]);
        // Screens repeat every three rounds and touch every two, so the default six rounds try
        // each screen both with touch and without.
        setup.touch = round % 2 == 1;
        setup.seed = round + 1;
        setup.save["numberOfHints"] = 500;
        if (GetParam() == 0 && round % 6 >= 3)
            setup.save.insert({{"noTutorial", true}, {"levelopened", 49}});
        walk::Player player(setup);
        ASSERT_EQ(walk::currentPlace(), GetParam() == 0 ? "main" : "scene");
        EXPECT_NO_THROW(walk::letMonkeyPlay(player, 120)) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Slot, Monkey, testing::ValuesIn(menusAndPlayableSlots()));

} // namespace

} // namespace mox
