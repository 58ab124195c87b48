#include "platform/headless/TemporaryFolder.h"
#include "platform/sdl/SdlHost.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

using Samples = std::vector<std::int16_t>;

// What the real mixer sends to the speakers in so many frames, from its first sound on.
Samples record(int frames, const std::function<void()>& play)
{
    const TemporaryFolder folder;
    const auto file = folder.path() / "heard.raw";
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        SdlHost host("test", {{320, 200}});
        play();
        while (frames-- > 0)
            host.runFrame();
    }
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Bytes raw = readFile(file);
    Samples heard(raw.size() / 2);
    std::memcpy(heard.data(), raw.data(), heard.size() * 2);
    heard.erase(heard.begin(), std::ranges::find_if(heard, [](int sample) { return sample != 0; }));
    return heard;
}

// The recording must be the samples at this volume, from their first audible one on.
void expectHeard(const Samples& heard, const Samples& samples, double volume)
{
    const auto first = std::ranges::find_if(samples, [&](int sample) { return std::abs(sample * volume) >= 1; });
    const auto count = std::size_t(samples.end() - first);
    ASSERT_GE(heard.size(), count);
    for (std::size_t i = 0; i < count; ++i)
        ASSERT_NEAR(heard[i], first[std::ptrdiff_t(i)] * volume, 1.5) << "sample " << i;
}

TEST(Mixer, PlaysALoopRoundAndRoundWithNothingAtTheSeam)
{
    Samples twice;
    const Samples heard = record(150, [&] {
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
    const Samples heard = record(60, [&] {
        const SoundPtr effect = runtime().assets.readSound("assets/sounds/5lvl/lamp.mp3");
        runtime().audio.play(effect, {"", 0.25, 100});
        rest.assign(effect->samples.begin() + sampleRate / 10 * 2, effect->samples.end());
    });
    expectHeard(heard, rest, 0.25);
}

TEST(Mixer, DecodedMusicHasNoSilenceAtEitherEnd)
{
    const SdlHost host("test", {{320, 200}});
    const Samples music = runtime().assets.readSound("assets/sounds/5lvl/Music_5lvl.mp3")->samples;
    for (const auto& end : {std::span(music).first(200), std::span(music).last(200)})
        EXPECT_GT(std::ranges::max(end) - std::ranges::min(end), 100);
}

} // namespace
