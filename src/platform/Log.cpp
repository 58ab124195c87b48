/*
 * Writes messages to stderr and hands faults to one listener that can be replaced.
 */
#include "platform/Log.h"

#include <cstdlib>
#include <iostream>

namespace platform {

namespace {

std::function<void(std::string_view)>& faultCounter()
{
    // Made at the first use, so the order in which globals are set up does not matter.
    static std::function<void(std::string_view)> counter;
    return counter;
}

} // namespace

void report(std::string_view message)
{
    std::cerr << "mox: " << message << '\n';
}

void trace(std::string_view message)
{
    // Looked up once, at the first trace.
    static const bool wanted = std::getenv("MOX_TRACE") != nullptr;
    if (wanted)
        std::cerr << message << '\n';
}

void fault(std::string_view message)
{
    trace(message);
    if (faultCounter())
        faultCounter()(message);
}

void countFaults(std::function<void(std::string_view)> counter)
{
    faultCounter() = std::move(counter);
}

} // namespace platform
