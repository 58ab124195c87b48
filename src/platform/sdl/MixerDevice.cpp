/*
 * Plays sounds through SDL_mixer on a fixed number of channels, or falls back to a silent device
 * when audio cannot be opened. The device marks which channels are taken; a voice sets its mark
 * when it is made, and halts the channel and clears the mark when it dies. The voices hold
 * references into the device's marks, so they must die before it.
 */
#include "platform/sdl/MixerDevice.h"

#include "platform/Log.h"
#include "platform/sdl/Mp3Decoder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <cmath>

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
        // Milliseconds to values, two per stereo sample: 500 ms skips 22050 * 2 = 44100. Doubling
        // last keeps the count even, so left and right stay in place. An offset past the end
        // leaves nothing to play.
        const std::size_t skipped = std::size_t(std::max(0, playback.offset)) * sampleRate / 1000 * 2;
        const auto rest = std::span(sound->samples).subspan(std::min(skipped, sound->samples.size()));
        // The chunk only borrows the samples; the mixer never writes to them.
        chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(rest.data()));
        chunk.alen = Uint32(rest.size_bytes());
        // Set before playing, since the channel still has the volume of its last voice.
        MixerVoice::setVolume(playback.volume);
        // The mixer counts repeats after the first pass, so playing once is 0.
        if (!rest.empty())
            Mix_PlayChannel(channel, &chunk, playback.times - 1);
    }

    ~MixerVoice() override
    {
        // The mixer reads the samples from its own thread, so it has to stop before the chunk and
        // the sound go.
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

    ~MixerDevice() override { Mix_CloseAudio(); }

    // Not through the mixer, which decodes one file at a time and holds up all playing sound meanwhile.
    std::vector<std::int16_t> decodeMp3(ByteView file, std::size_t sampleCount, std::launch policy) override
    {
        return samplesOfMp3(file, sampleCount, policy);
    }

    std::unique_ptr<Voice> start(const SoundPtr& sound, const Playback& playback) override
    {
        // A channel is vacant again when its voice is destroyed, not when its sound ends.
        const auto vacant = std::ranges::find(taken, false);
        if (vacant == taken.end())
            return nullptr;
        return std::make_unique<MixerVoice>(int(vacant - taken.begin()), *vacant, sound, playback);
    }

private:
    std::array<bool, voiceCount> taken {};
};

} // namespace

std::unique_ptr<AudioDevice> openAudioDevice()
{
    // The final 0 allows no change of format, so SDL converts for the hardware and the samples can
    // stay 16-bit stereo at sampleRate.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0
        && Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, samplesPerBuffer, nullptr, 0) == 0)
        return std::make_unique<MixerDevice>();
    report(std::string("no audio device, so the game runs silent (") + SDL_GetError() + ")");
    return std::make_unique<AudioDevice>();
}

} // namespace platform
