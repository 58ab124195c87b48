#pragma once

#include "platform/Bytes.h"

#include <map>

namespace platform {

constexpr int sampleRate = 44100;

// The number of samples per channel in a baked MP3 file. Throws LoadError unless the file is whole and undamaged.
std::size_t measureMp3(ByteView file);

// The samples that a decoder drops before and after the sound, as the file's first frame gives them.
struct Mp3Gaps {
    std::size_t before = 0;
    std::size_t after = 0;
};

Mp3Gaps gapsOfMp3(ByteView file);
// Each gap is at most 4095 samples.
void setGapsOfMp3(Bytes& file, Mp3Gaps);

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
