#pragma once

#include "platform/SoundFile.h"

#include <future>

namespace platform {

// Left and right in turn. With std::launch::async a long file is decoded in stretches side by side.
std::vector<std::int16_t> samplesOfMp3(ByteView file, std::size_t sampleCount, std::launch);

} // namespace platform
