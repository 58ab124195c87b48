#pragma once

#include "platform/Bytes.h"

#include <map>

namespace platform {

constexpr int sampleRate = 44100;

// The number of samples per channel in a baked MP3 file. Throws LoadError unless the file is whole and undamaged.
std::size_t measureMp3(ByteView file);

// Loops are kept as plain samples, left and right in turn: lossy coding would leave a tick at the seam.
using LoopSamples = std::map<std::string, std::vector<std::int16_t>, std::less<>>;

Bytes serializeLoopBundle(const LoopSamples&);
LoopSamples parseLoopBundle(ByteView file);

} // namespace platform
