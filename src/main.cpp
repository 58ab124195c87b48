/*
 * Parses the options, runs the game on an SDL host and turns the outcome into an exit code: 0 for
 * success or help, 2 for wrong usage, 1 for other exceptions.
 */
#include "shell/Main.h"
#include "platform/Log.h"
#include "platform/sdl/SdlHost.h"

#include <iostream>

int main(int argc, char** argv)
try {
    const auto options = platform::Options::parse({argv + 1, argv + argc});
    if (options.help) {
        std::cout << platform::Options::usage;
        return 0;
    }
    platform::SdlHost host("Mox", options);
    const mox::Main application;
    host.run();
    return 0;
} catch (const platform::UsageError& error) {
    platform::report(error.what());
    std::cerr << platform::Options::usage;
    return 2;
} catch (const std::exception& error) {
    platform::report(error.what());
    return 1;
}
