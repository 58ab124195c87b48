// Plays walkthroughs against the real game on the headless host; see docs/walkthroughs.md.

#include "walk/Walkthrough.h"

#include <iostream>

// Exits with 0 when every case passes, 1 when some fail and 2 when the run itself breaks off.
int main(int argc, char** argv)
try {
    if (argc < 2)
        throw std::runtime_error("usage: mox-walk FILE...");
    std::vector<walk::Case> cases;
    // Every file is read before a case is played, so a mistake in the last file stops the run
    // before the first game starts.
    for (const char* file : std::span(argv + 1, argv + argc))
        std::ranges::move(walk::readWalkthrough(file), std::back_inserter(cases));

    std::size_t failed = 0;
    for (const walk::Case& each : cases) {
        if (const auto failure = walk::play(each)) {
            std::cerr << *failure << '\n';
            ++failed;
        }
    }
    std::cout << cases.size() - failed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 2;
}
