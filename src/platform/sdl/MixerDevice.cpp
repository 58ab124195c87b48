#include "platform/sdl/MixerDevice.h"

#include "platform/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

namespace platform {

namespace {

constexpr int voiceCount = 32;
constexpr int samplesPerBuffer = 1024;

class MixerVoice : public AudioDevice::Voice {
public:
    MixerVoice(int mixerChannel, bool& channelTaken, SoundPtr played, const Playback& playback)
        : channel(mixerChannel)
        , taken(channelTaken = true)
        , sound(std::move(played))
    {
        const std::size_t skipped = std::size_t(std::max(0, playback.offset)) * sampleRate / 1000 * 2;
        const auto rest = std::span(sound->samples).subspan(std::min(skipped, sound->samples.size()));
        // The chunk only borrows the samples; the mixer never writes to them.
        chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(rest.data()));
        chunk.alen = Uint32(rest.size_bytes());
        MixerVoice::setVolume(playback.volume);
        if (!rest.empty())
            Mix_PlayChannel(channel, &chunk, playback.times - 1);
    }

    ~MixerVoice() override
    {
        Mix_HaltChannel(channel);
        taken = false;
    }

    void setVolume(double volume) override { Mix_Volume(channel, int(std::lround(volume * MIX_MAX_VOLUME))); }

private:
    int channel;
    bool& taken;
    SoundPtr sound;
    Mix_Chunk chunk {0, nullptr, 0, MIX_MAX_VOLUME};
};

class MixerDevice : public AudioDevice {
public:
    MixerDevice() { Mix_AllocateChannels(voiceCount); }

    ~MixerDevice() override
    {
        Mix_CloseAudio();
        Mix_Quit();
    }

    std::vector<std::int16_t> decodeMp3(ByteView file) override
    {
        // The mixer does not promise that its loaders can run side by side.
        const std::scoped_lock oneAtATime(decoding);
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), int(file.size())), 1), Mix_FreeChunk);
        if (!chunk)
            throw LoadError(Mix_GetError());
        const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        return {samples, samples + chunk->alen / sizeof *samples};
    }

    std::unique_ptr<Voice> start(const SoundPtr& sound, const Playback& playback) override
    {
        const auto vacant = std::ranges::find(taken, false);
        if (vacant == taken.end())
            return nullptr;
        return std::make_unique<MixerVoice>(int(vacant - taken.begin()), *vacant, sound, playback);
    }

private:
    std::array<bool, voiceCount> taken {};
    std::mutex decoding;
};

} // namespace

std::unique_ptr<AudioDevice> openAudioDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && (Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3)
        && Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, samplesPerBuffer, nullptr, 0) == 0)
        return std::make_unique<MixerDevice>();
    report(std::string("no audio device, so the game runs silent (") + SDL_GetError() + ")");
    return std::make_unique<AudioDevice>();
}

} // namespace platform
