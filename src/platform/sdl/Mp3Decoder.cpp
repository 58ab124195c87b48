#include "platform/sdl/Mp3Decoder.h"

#include <mpg123.h>
#include <span>

namespace platform {

namespace {

constexpr std::size_t channels = 2;
constexpr std::size_t samplesPerStretch = std::size_t(12) * sampleRate;

void decodeStretch(ByteView file, std::size_t firstSample, std::span<std::int16_t> stretch)
{
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> owner(mpg123_new(nullptr, nullptr), mpg123_delete);
    mpg123_handle* decoder = owner.get();
    const auto feed = [&](ByteView bytes) {
        mpg123_feed(decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    };
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // A frame may borrow bytes from those before it, so the decoder needs a run-up.
    mpg123_param(decoder, MPG123_PREFRAMES, 10, 0);
    mpg123_format_none(decoder);
    mpg123_format(decoder, sampleRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_open_feed(decoder);
    feed(file);

    // Seeking drops what has been fed, and says where to feed from. A fresh decoder is at the start already, and a
    // seek there would drop only the usual coder's delay, not the longer one that a loop's file gives.
    off_t resume = 0;
    if (firstSample > 0 && mpg123_feedseek(decoder, off_t(firstSample), SEEK_SET, &resume) < 0)
        throw LoadError("it cannot be decoded");
    if (firstSample > 0)
        feed(file.substr(std::min(std::size_t(resume), file.size())));

    auto unfilled = std::as_writable_bytes(stretch);
    for (int status = MPG123_NEW_FORMAT; status == MPG123_NEW_FORMAT;) {
        std::size_t filled = 0;
        status = mpg123_read(decoder, unfilled.data(), unfilled.size(), &filled);
        unfilled = unfilled.subspan(filled);
    }
    if (!unfilled.empty())
        throw LoadError("it holds less sound than it says");
}

} // namespace

std::vector<std::int16_t> samplesOfMp3(ByteView file, std::size_t sampleCount, std::launch policy)
{
    std::vector<std::int16_t> samples(sampleCount * channels);
    const std::size_t step = policy == std::launch::async ? samplesPerStretch : sampleCount;
    std::vector<std::future<void>> stretches;
    for (std::size_t first = 0; first < sampleCount; first += step) {
        const auto stretch
            = std::span(samples).subspan(first * channels, std::min(step, sampleCount - first) * channels);
        stretches.push_back(
            std::async(first == 0 ? std::launch::deferred : policy, decodeStretch, file, first, stretch));
    }
    for (auto& stretch : stretches)
        stretch.get();
    return samples;
}

} // namespace platform
