/*
 * Tests the reader and the player of walkthrough scripts through their error messages. Each script
 * is written to a temporary file and read back, because the messages name the file and the line.
 * Bad syntax must be refused while reading, and a false fact must be reported while playing.
 */
#include "walk/Walkthrough.h"
#include "common/Files.h"

#include <gmock/gmock.h>

using testing::EndsWith, testing::HasSubstr, testing::ThrowsMessage;

namespace {

struct Walkthrough : testing::Test {
    std::vector<walk::Case> read(const std::string& text)
    {
        studio::writeFile(folder.path() / "test.walk", text);
        return walk::readWalkthrough(folder.path() / "test.walk");
    }

    platform::TemporaryFolder folder;
};

TEST_F(Walkthrough, ALineThatIsNotUnderstoodIsRefusedBeforeAnythingRuns)
{
    for (const std::string line :
        {"dance", "tap 1", "tap 1 two", "follow me", "expect place moon", "touch", "until sunset"})
        EXPECT_THAT(
            [&] { read("case a\nwait 1\n" + line); }, ThrowsMessage<studio::SourceError>(HasSubstr("test.walk:3: ")))
            << line;
}

TEST_F(Walkthrough, EveryKindOfFactCanFailAndSaysWhatItSaw)
{
    const std::pair<std::string, std::string> cases[] = {{"place win", "scene"}, {"slot 4", "5"},
        {"closed", "the game running"}, {"not ready", "no paw"}, {"playing iron_5 clicked", "idle"},
        {"ended iron_5 clicked", "none"}, {"frame Lvl5_switcher 2", "1"}, {"live thermo_5 40", "1"},
        {"live mox_5 1", "no loop in clicked"}, {"remaining mox_5 0", "46"}, {"shown retryButt", "none"},
        {"heard music", "none"}, {"heard music from Music_5lvl.mp3", "none"}, {"sounding loop2", "music, loop1"},
        {"marker tap", "none"}, {"hints 9", "10"}, {"achievement 5", "it locked"}, {"saved levelopened 6", "5"}};
    for (const auto& [fact, saw] : cases) {
        const auto failure = walk::play(read("case a b\nslot 5\nmove 0 0\nexpect " + fact).at(0));
        const std::string expected = std::string("test.walk:4: case a b: expected ").append(fact).append(", saw ");
        // A fact that wrongly holds gives no failure, and the empty text then fails the match.
        EXPECT_THAT(failure.value_or(""), EndsWith(expected + saw));
    }
}

} // namespace
