/*
 * Tests how assets are loaded, played and checked. The first group runs a headless host on a
 * temporary folder and steps its frames, since answers and completions arrive with them. The
 * others need no host: they damage good files or packs and expect a LoadError, then try the markup
 * parser on small texts.
 */
#include "platform/TestClips.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/headless/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace platform;
using testing::HasSubstr;

namespace {

struct Loading : testing::Test {
    // The members below are already built when this body runs, so the folder and the host's disk
    // are ready for the bundle.
    Loading() { host.disk().write(folder.path() / "whole", Bundle::serialize("test", {testPack().serialize()})); }

    TemporaryFolder folder;
    HeadlessHost host {{{800, 600}, folder.path(), folder.path()}};
    Assets& assets = host.runtime().assets;
};

TEST_F(Loading, AnswersOnALaterFrameUnlessItWasDropped)
{
    std::string log;
    const auto failed = [&](const std::string& message) { log += message; };
    const auto kept = assets.loadBundle(
        "whole", [&](const BundlePtr& bundle) { log += bundle->create("flag")->name; }, failed);
    assets
        .loadBundle(
            "whole", [&](const BundlePtr&) { log += "dropped"; }, failed)
        .cancel();
    // Nothing may answer from inside the call itself, not even for a file that is there.
    EXPECT_EQ(log, "");
    host.runFrames(3);
    EXPECT_EQ(log, "flag");

    const auto missing = assets.loadSound(
        "absent.mp3", [](const SoundPtr&) { FAIL(); }, failed);
    host.runFrames();
    EXPECT_THAT(log, HasSubstr("absent.mp3"));
}

TEST_F(Loading, ASoundCompletesWhenItsTimeIsUpAndNeverOnceStopped)
{
    const auto second = std::make_shared<Sound>(Sound {"", sampleRate, {}});
    Audio& audio = host.runtime().audio;
    Milliseconds completed = 0;
    // The sound lasts one second and both rounds start at 500 ms, so it completes at 500 + 500 =
    // 1000 ms. Adding up the times also exposes a second completion, which would push the sum past
    // 1000.
    audio.play(second, {"twice, from halfway", 1, 500, 2})->onComplete
        = [&] { completed += host.runtime().clock.now(); };
    const ChannelPtr stopped = audio.play(second, {});
    stopped->onComplete = [] { FAIL(); };
    stopped->stop();
    host.runFrames(60);
    EXPECT_EQ(completed, 1000);
    EXPECT_TRUE(audio.channels().empty());
}

TEST(Damage, EveryTruncationAndEveryChangedByteIsALoadError)
{
    const TemporaryFolder folder;
    Disk disk;
    Store store(folder.path() / "save", disk);
    store.set("levelopened", 12);
    store.flush();

    // The function type drops what the parsers return, as only their throwing matters here.
    const std::pair<Bytes, std::function<void(ByteView)>> files[] = {
        {Bundle::serialize("test", {testPack().serialize()}), Bundle::parse},
        {serializeLoopBundle({{"hum", {false, "12345678"}}}), parseLoopBundle},
        {readFile(findFolderOfAssets() / "assets/sounds/5lvl/switch.mp3"), measureMp3},
        {readFile(folder.path() / "save"), Store::parse},
        {Markup::seal("<object name='a'><animation name='idle' start='1' end='0'/></object>"), Markup::parseSealed},
    };
    for (const auto& [whole, parse] : files) {
        // Without this, a parser that refuses everything would pass.
        EXPECT_NO_THROW(parse(whole));
        for (std::size_t at = 0; at < whole.size(); ++at) {
            Bytes changed = whole;
            // Flips one bit, a different one from byte to byte: byte 10 has bit 10 % 8 = 2
            // flipped, a change of 4.
            changed[at] = char(changed[at] ^ 1 << at % 8);
            ASSERT_THROW(parse(changed), LoadError) << "changed at " << at << " of " << whole.size();
            // The cuts run from an empty file to one that lacks only its last byte.
            ASSERT_THROW(parse(whole.substr(0, at)), LoadError) << "cut at " << at << " of " << whole.size();
        }
    }
}

TEST(Damage, ABundleWithARightChecksumIsStillNotTrustedWithItsIndices)
{
    // The last mistake makes clip 3 its own inner clip, which would nest without end.
    const std::function<void(Pack&)> mistakes[] = {
        [](Pack& pack) { pack.placements[0].index = 1; },
        [](Pack& pack) { pack.placements[0].crop = 2; },
        [](Pack& pack) { pack.placements[5].index = 1; },
        [](Pack& pack) { pack.sprites[0].x = 1; },
        [](Pack& pack) { pack.sprites[0].page = 1; },
        [](Pack& pack) { pack.hitMasks.pop_back(); },
        [](Pack& pack) { pack.clips[0].frames.clear(); },
        [](Pack& pack) { pack.clips[0].pages.clear(); },
        [](Pack& pack) { pack.clips[0].frames[0].placementCount = 7; },
        [](Pack& pack) { pack.clips[3].innerClips[0].clip = 3; },
    };
    for (const auto& mistake : mistakes) {
        Pack pack = testPack();
        mistake(pack);
        // The pack is serialized after the mistake, so the checksum agrees with the bad contents.
        // Either parsing or holding the pages may be what refuses it.
        EXPECT_THROW(Bundle::parse(Bundle::serialize("test", {pack.serialize()})).holdPages(), LoadError)
            << &mistake - mistakes;
    }
}

TEST(Markup, TakesAttributesWithNoBlankBetweenThemAndFindsTheFirstOfAName)
{
    const auto object = Markup::parse("<o x='-131.25'>text<a name='n' end='0'sound='s'/><a name='n'/></o>");
    EXPECT_EQ(object.number("x"), -131.25);
    // Only the first of the two children named "n" has a sound, so finding "s" proves which one
    // was returned.
    EXPECT_EQ(object.childNamed("a", "n")->attribute("sound"), "s");
    EXPECT_THROW(Markup::parse("<o><a></o>"), LoadError);
}

} // namespace
