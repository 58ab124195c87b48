/*
 * Holds what the command line can set, with defaults that stand when an option is absent, and the
 * exception for arguments that cannot be used.
 */
#pragma once

#include "platform/Geometry.h"

#include <span>
#include <stdexcept>
#include <string_view>

namespace platform {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    static constexpr std::string_view usage
        = "usage: mox [--fullscreen] [--size WxH] [--help]\n"
          "  --fullscreen  fill the display\n"
          "  --size WxH    the screen in pixels, 320x200 to 8192x8192 (default 1366x768)\n"
          "  --help        show this text\n";

    // Throws UsageError.
    static Options parse(std::span<const char* const> arguments);

    // The usage text repeats this default by hand, so the two must change together.
    Size size {1366, 768};
    bool fullscreen = false;
    bool help = false;
};

} // namespace platform
