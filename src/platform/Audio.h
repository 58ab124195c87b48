#pragma once

#include "platform/Clock.h"
#include "platform/SoundFile.h"

#include <future>

namespace platform {

struct Sound {
    std::string source; // The file or the loop it came from.
    std::size_t sampleCount = 0;
    std::vector<std::int16_t> samples; // Left and right in turn. Empty when there is no device to play them on.

    Milliseconds length() const { return Milliseconds(sampleCount) * 1000 / sampleRate; }
};

using SoundPtr = std::shared_ptr<const Sound>;

struct Playback {
    std::string label; // What the sound was asked for as.
    double volume = 1;
    int offset = 0; // Milliseconds into the sound, on every repeat.
    int times = 1;
    std::string source = {}; // The file or loop that played: filled in when it starts, whatever it was asked for as.
};

// What a host needs to make noise. This base class is the silent device.
class AudioDevice {
public:
    // One sound on its way to the speakers; it falls silent when it is destroyed.
    struct Voice {
        virtual ~Voice() = default;
        virtual void setVolume(double) { }
    };

    virtual ~AudioDevice() = default;

    // May be called from any thread.
    virtual std::vector<std::int16_t> decodeMp3(ByteView, std::size_t /* sampleCount */, std::launch) { return {}; }
    // Nothing when no voice is free.
    virtual std::unique_ptr<Voice> start(const SoundPtr&, const Playback&) { return std::make_unique<Voice>(); }
};

// One playing of a sound. It plays on whether or not anybody keeps the handle.
class Channel {
public:
    Channel(const SoundPtr&, Playback, std::unique_ptr<AudioDevice::Voice>, Milliseconds now);

    bool playing() const { return state == State::Playing; }
    const Playback& playback() const { return settings; }
    const std::string& source() const { return soundSource; }
    void setVolume(double);
    void stop();

    // Called once, when the sound has played to its end; never for one that was stopped.
    Action onComplete;

private:
    friend class Audio;
    enum class State { Playing, RingingOut, Over };

    std::string soundSource;
    Playback settings;
    std::unique_ptr<AudioDevice::Voice> voice;
    Milliseconds end;
    State state = State::Playing;
};

using ChannelPtr = std::shared_ptr<Channel>;

// Completions follow the game's clock and not the device's, so that they are the same on every host.
class Audio {
public:
    Audio(AudioDevice& output, const Clock& gameClock)
        : device(output)
        , clock(gameClock)
    {
    }

    // Nothing when the device has no voice left.
    ChannelPtr play(const SoundPtr&, const Playback&);
    const std::vector<ChannelPtr>& channels() const { return live; }
    void reportCompletions();

    Signal<const Channel&> started;

private:
    AudioDevice& device;
    const Clock& clock;
    std::vector<ChannelPtr> live;
};

} // namespace platform
