#pragma once

#include "platform/Audio.h"

namespace platform {

// The real speakers, or the silent device and one line on stderr when there are none.
std::unique_ptr<AudioDevice> openAudioDevice();

} // namespace platform
