/*
 * Plays sounds through the SDL host while SDL's disk driver writes the output to a file, then
 * compares that recording with the decoded samples. A test hands record a callback that starts
 * sounds and keeps the samples it expects, because assets can be read only while the host runs.
 * Sounds heard alone are compared sample by sample; those in a scene's mix are measured by
 * correlation. The last two tests check the decoded music itself, without a recording.
 */
#include "menu/Menu.h"
#include "platform/headless/TemporaryFolder.h"
#include "platform/sdl/SdlHost.h"
#include "shell/Game.h"
#include "shell/Main.h"
#include "sound/MainSoundManager.h"

#include <gtest/gtest.h>
#include <numeric>

using namespace platform;

namespace {

using Samples = std::vector<std::int16_t>;

// What the real mixer sends to the speakers in so many frames.
Samples record(int frames, const std::function<void(SdlHost&)>& play)
{
    // Outlives the host and the reading below, since the recording lies in it.
    const TemporaryFolder folder;
    const auto file = folder.path() / "heard.raw";
    // Both variables must be set before the host opens its audio device.
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        SdlHost host("test", {{320, 200}});
        play(host);
        while (frames-- > 0)
            host.runFrame();
    }
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Bytes raw = readFile(file);
    // Two bytes make one 16-bit sample.
    Samples heard(raw.size() / 2);
    std::memcpy(heard.data(), raw.data(), heard.size() * 2);
    return heard;
}

// The recording must be the samples at this volume, from their first audible one on.
void expectHeard(Samples heard, const Samples& samples, double volume)
{
    heard.erase(heard.begin(), std::ranges::find_if(heard, [](int sample) { return sample != 0; }));
    // Quiet samples may have been rounded to zero and trimmed from the recording above, so they
    // are skipped here too. At volume 0.25 a sample of 3 scales to 0.75 and is passed over, while
    // 4 is the first to count.
    const auto first = std::ranges::find_if(samples, [&](int sample) { return std::abs(sample * volume) >= 1; });
    const auto count = std::size_t(samples.end() - first);
    ASSERT_GE(heard.size(), count);
    for (std::size_t i = 0; i < count; ++i)
        ASSERT_NEAR(heard[i], first[std::ptrdiff_t(i)] * volume, 1.5) << "sample " << i;
}

TEST(Mixer, PlaysALoopRoundAndRoundWithNothingAtTheSeam)
{
    Samples twice;
    const Samples heard = record(150, [&](SdlHost&) {
        const SoundPtr loop
            = runtime().assets.readLoopBundle("assets/sounds/5lvl/lvl5_loops.loops").at("lvl5_machineloop_2");
        runtime().audio.play(loop, {"", 0.5, 0, 999});
        for (int round = 0; round < 2; ++round)
            twice.insert(twice.end(), loop->samples.begin(), loop->samples.end());
    });
    expectHeard(heard, twice, 0.5);
}

TEST(Mixer, PlaysAnEffectFromItsOffsetToItsEnd)
{
    Samples rest;
    const Samples heard = record(60, [&](SdlHost&) {
        const SoundPtr effect = runtime().assets.readSound("assets/sounds/5lvl/lamp.mp3");
        runtime().audio.play(effect, {"", 0.25, 100});
        // The offset of 100 ms is a tenth of a second, times two for the interleaved stereo
        // channels.
        rest.assign(effect->samples.begin() + sampleRate / 10 * 2, effect->samples.end());
    });
    expectHeard(heard, rest, 0.25);
}

// How much of the samples is in the recording, where they fit best. Sounds start where a buffer does.
double volumeOf(std::span<const std::int16_t> samples, const Samples& heard)
{
    // The 0.0 makes the sum a double; an int would overflow after a few loud samples.
    const auto product
        = [&](const std::int16_t* other) { return std::inner_product(samples.begin(), samples.end(), other, 0.0); };
    double best = 0;
    for (std::size_t start = 0; start + samples.size() <= heard.size(); start += 2048)
        best = std::max(best, product(&heard[start]));
    // Dividing by the samples' product with themselves turns the best match into a volume: a
    // recording of half the samples plus unrelated sound gives about 0.5. A recording shorter than
    // the samples gives 0.
    return best / product(samples.data());
}

TEST(Mixer, AScenesMusicAndEffectsAreHeardAtTheirVolumesAndDoNotClip)
{
    SoundPtr music, effect;
    // No frames are asked of record, because the callback runs them itself: first until loading
    // ends, then 180 more.
    const Samples heard = record(0, [&](SdlHost& host) {
        const mox::Main application;
        mox::game().menu->chooseLevel(5);
        while (mox::game().loading())
            host.runFrame();
        for (const char* id : {"iron", "blackout", "win"})
            mox::sounds().playSound(id);
        for (int frame = 0; frame < 180; ++frame)
            host.runFrame();
        music = runtime().assets.readSound("assets/sounds/5lvl/Music_5lvl.mp3");
        effect = runtime().assets.readSound("assets/sounds/5lvl/iron.mp3");
    });
    EXPECT_NEAR(volumeOf(std::span(music->samples).first(std::size_t(3) * 2 * sampleRate), heard), 0.45, 0.03);
    EXPECT_NEAR(volumeOf(std::span(effect->samples).subspan(40 * sampleRate / 1000 * 2), heard), 0.5, 0.03);
    // A clipped mix would sit exactly on the limit, so the comparison is strict.
    EXPECT_LT(std::ranges::max(heard), INT16_MAX);
    EXPECT_GT(std::ranges::min(heard), INT16_MIN);
}

TEST(Mixer, DecodedMusicHasNoSilenceAtEitherEnd)
{
    const SdlHost host("test", {{320, 200}});
    const Samples music = runtime().assets.readSound("assets/sounds/5lvl/Music_5lvl.mp3")->samples;
    for (const auto& end : {std::span(music).first(200), std::span(music).last(200)})
        EXPECT_GT(std::ranges::max(end) - std::ranges::min(end), 100);
}

TEST(Mixer, MusicDecodedInStretchesHasNoSeams)
{
    const SdlHost host("test", {{320, 200}});
    for (const char* path : {"assets/sounds/5lvl/Music_5lvl.mp3", "assets/sounds/18lvl/Music18lvl-3db.mp3"}) {
        const Samples whole = runtime().assets.readSound(path, std::launch::deferred)->samples;
        const Samples joined = runtime().assets.readSound(path, std::launch::async)->samples;
        // Without this, two empty results would count as equal.
        ASSERT_GT(whole.size(), std::size_t(30) * 2 * sampleRate) << path;
        // The decoder's rounding depends on where it started.
        EXPECT_TRUE(std::ranges::equal(whole, joined, [](int a, int b) { return std::abs(a - b) <= 1; })) << path;
    }
}

} // namespace
