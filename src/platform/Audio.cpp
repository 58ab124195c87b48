#include "platform/Audio.h"

#include <algorithm>

namespace platform {

Channel::Channel(const SoundPtr& sound, Playback playback, std::unique_ptr<AudioDevice::Voice> output, Milliseconds now)
    : soundSource(sound->source)
    , settings(std::move(playback))
    , voice(std::move(output))
    , end(now + std::max<Milliseconds>(0, sound->length() - settings.offset) * settings.times)
{
    settings.source = soundSource;
}

void Channel::setVolume(double volume)
{
    settings.volume = volume;
    if (voice)
        voice->setVolume(volume);
}

void Channel::stop()
{
    state = State::Over;
    voice.reset();
}

ChannelPtr Audio::play(const SoundPtr& sound, const Playback& playback)
{
    auto voice = device.start(sound, playback);
    if (!voice)
        return nullptr;
    auto channel = std::make_shared<Channel>(sound, playback, std::move(voice), clock.now());
    live.push_back(channel);
    started.emit(*channel);
    return channel;
}

void Audio::reportCompletions()
{
    // The device runs a buffer or two behind the clock; its voice is kept that long, or endings would be cut.
    constexpr Milliseconds deviceLag = 250;

    // By position, because a completion may start another sound.
    for (std::size_t i = 0; i < live.size(); ++i) { // NOLINT(modernize-loop-convert)
        Channel& channel = *live[i];
        if (channel.playing() && clock.now() >= channel.end) {
            channel.state = Channel::State::RingingOut;
            if (channel.onComplete)
                channel.onComplete();
        }
        if (clock.now() >= channel.end + deviceLag)
            channel.stop();
    }
    std::erase_if(live, [](const ChannelPtr& channel) { return channel->state == Channel::State::Over; });
}

} // namespace platform
