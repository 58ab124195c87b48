#include "platform/Log.h"

#include <cstdlib>
#include <iostream>

namespace platform {

void report(std::string_view message)
{
    std::cerr << "mox: " << message << '\n';
}

void trace(std::string_view message)
{
    static const bool wanted = std::getenv("MOX_TRACE") != nullptr;
    if (wanted)
        std::cerr << message << '\n';
}

} // namespace platform
