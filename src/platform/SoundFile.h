#pragma once

#include "platform/Bytes.h"

#include <map>

namespace platform {

constexpr int sampleRate = 44100;

// The number of samples per channel in a baked MP3 file. Throws LoadError unless the file is whole and undamaged.
std::size_t measureMp3(ByteView file);

// Music is kept as MP3. A short loop is kept as plain samples, left and right in turn: its seam comes round so often
// that the faint tick of lossy coding would be heard.
struct StoredLoop {
    bool isMp3 = false;
    Bytes bytes;
};

using StoredLoops = std::map<std::string, StoredLoop, std::less<>>;

Bytes serializeLoopBundle(const StoredLoops&);
StoredLoops parseLoopBundle(ByteView file);

} // namespace platform
