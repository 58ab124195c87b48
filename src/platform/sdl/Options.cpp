/*
 * Turns the command line into an Options value, or throws UsageError at the first argument that it
 * does not know or cannot read. Each side of a size goes through one number reader, which holds
 * the limits as well.
 */
#include "platform/sdl/Options.h"

#include <charconv>
#include <string>

namespace platform {

namespace {

bool readLength(std::string_view text, int least, int& length)
{
    // from_chars takes no leading space or plus sign and reports overflow. The end check refuses
    // trailing text: "800px" stops at the p and fails.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    return error == std::errc() && end == text.data() + text.size() && length >= least && length <= 8192;
}

Size parseSize(std::string_view text)
{
    const std::size_t cross = text.find('x');
    Size size;
    if (cross == std::string_view::npos || !readLength(text.substr(0, cross), 320, size.width)
        || !readLength(text.substr(cross + 1), 200, size.height))
        throw UsageError("bad size '" + std::string(text) + "'");
    return size;
}

} // namespace

Options Options::parse(std::span<const char* const> arguments)
{
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        if (option == "--fullscreen")
            options.fullscreen = true;
        else if (option == "--help")
            options.help = true;
        else if (option == "--size")
            options.size = parseSize(++i < arguments.size() ? arguments[i] : "");
        else
            throw UsageError("unknown option '" + std::string(option) + "'");
    }
    return options;
}

} // namespace platform
