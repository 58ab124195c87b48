/*
 * Makes sound requests in a running scene and judges them by the audio channels they leave behind.
 * The fixture begins with the music already playing, so a test has a channel to look at before it
 * asks for anything. Frames are run by hand to let sounds end, loops repeat and fades advance.
 */
#include "game/TestScene.h"

namespace mox {

namespace {

using testing::ElementsAre, testing::IsEmpty;

struct Sounds : InScene {
    static std::vector<std::string> sounding()
    {
        std::vector<std::string> ids;
        for (const auto& channel : runtime().audio.channels()) {
            if (channel->playing())
                ids.push_back(channel->playback().label);
        }
        return ids;
    }

    // A new channel joins at the back of the list, which must not be empty here.
    static platform::ChannelPtr newest() { return runtime().audio.channels().back(); }
};

TEST_F(Sounds, EachRequestHasItsFileVolumeAndOffset)
{
    // An unknown id is not refused: it plays the music's file, with the volume and offset of an
    // ordinary effect.
    const std::tuple<Action, const char*, double, int> cases[] = {
        {[] { sounds().playSound("iron"); }, "5lvl/iron.mp3", 0.5, 40},
        {[] { sounds().playSound("iron", 0.2, -40); }, "5lvl/iron.mp3", 0.2, 0},
        {[] { sounds().playSound("no such id"); }, "5lvl/Music_5lvl.mp3", 0.5, 40},
        {[] { sounds().playSound("tut mox"); }, "builtin/tut mox.mp3", 0.5, 40},
        {[] { sounds().playEmbedSound("win"); }, "builtin/win.mp3", 0.5, 40},
        {[] { sounds().playEmbedSound("sound on"); }, "builtin/sound on.mp3", 0.35, 40},
        {[] { sounds().loopSound("loop2"); }, "lvl5_machineloop_2", 0.5, 0},
        {[] { sounds().playMusic1(); }, "5lvl/Music_5lvl.mp3", 0.45, 0},
    };
    for (const auto& [request, source, volume, offset] : cases) {
        request();
        EXPECT_THAT(newest()->source(), testing::EndsWith(source));
        EXPECT_EQ(newest()->playback().volume, volume) << source;
        EXPECT_EQ(newest()->playback().offset, offset) << source;
    }
}

TEST_F(Sounds, AVariantLoopDrawsAnotherMemberEachTimeUntilItIsStopped)
{
    std::vector<std::string> drawn;
    const auto listener
        = runtime().audio.started.listen([&](const auto& channel) { drawn.push_back(channel.source()); });
    sounds().loopSound("switch", 100, 50, true);
    // The loop draws once at the start and then every third frame, so 177 frames give 1 + 59 = 60
    // draws. The 30 frames after the stop must add none.
    player.runFrames(3 * 59);
    sounds().stopLooping();
    player.runFrames(30);
    EXPECT_EQ(drawn.size(), 60U);
    EXPECT_EQ(std::ranges::adjacent_find(drawn), drawn.end());
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 4U);
}

TEST_F(Sounds, StopLastPassesOverWhatHasEndedAndNeverReachesTheMusic)
{
    sounds().playSound("win");
    sounds().playSound("switch");
    player.runFrames(20);
    // There are as many calls as effects, so if one has ended by itself a call is left over, and
    // it must not fall on the music.
    sounds().stopLast();
    sounds().stopLast();
    EXPECT_THAT(sounding(), ElementsAre("music"));
}

TEST_F(Sounds, AFadeTakesWhatPlaysNowAndALoopStartedDuringIt)
{
    const auto music = newest();
    sounds().fadeSoundsAway();
    player.runFrames(12);
    EXPECT_NEAR(music->playback().volume, 0.375, 0.001);
    // An effect started during the fade keeps its full volume, while a loop started at the same
    // moment is gone when the fade ends.
    sounds().playSound("win");
    sounds().loopSound("loop1");
    player.runFrames(12);
    EXPECT_THAT(sounding(), ElementsAre("win"));
    EXPECT_EQ(runtime().audio.channels().front()->playback().volume, 0.5);
}

TEST_F(Sounds, TheMusicCanBeSparedByAFadeAndByStopAll)
{
    sounds().loopSound2("loop1");
    // The two flags run opposite ways: false spares the music here, while true spares it in
    // stopAll.
    sounds().fadeSoundsAway(false);
    player.runFrames(30);
    sounds().playSound("win");
    sounds().stopAll(true);
    EXPECT_THAT(sounding(), ElementsAre("music"));
}

TEST_F(Sounds, UnmutingBringsThePlaceBackUnlessItsMusicHasEnded)
{
    sounds().loopedSound = 2;
    for (const bool ended : {false, true}) {
        sounds().noMoreMusic = ended;
        sounds().muteUnmute();
        sounds().playSound("iron");
        EXPECT_THAT(sounding(), ElementsAre("sound off"));
        // Lets "sound off" end, or it would still be listed after the unmuting.
        player.runFrames(60);
        sounds().muteUnmute();
        EXPECT_EQ(sounding(),
            (ended ? std::vector<std::string> {"sound on"} : std::vector<std::string> {"music", "loop2", "sound on"}));
    }
}

TEST_F(Sounds, TheFocusTakesAllSoundAndGivesBackThePlayersChoice)
{
    for (const bool muted : {false, true}) {
        // Set directly, so nothing is silenced until the focus goes.
        sounds().muted = muted;
        runtime().stage->focusLost.emit();
        EXPECT_THAT(sounding(), IsEmpty());
        runtime().stage->focusReturned.emit();
        EXPECT_EQ(sounding().empty(), muted);
    }
}

} // namespace

} // namespace mox
