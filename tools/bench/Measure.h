#pragma once

#include "platform/sdl/SdlHost.h"

#include <chrono>

namespace bench {

class Stopwatch {
public:
    double milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
};

double percentile(std::vector<double> values, double share);
// How often this thread has asked for memory.
std::size_t allocations();
double heapMegabytes();
// What the whole process holds in memory, as the system counts it.
double residentMegabytes();
double processorMilliseconds();

// What the host needs for the picture as it stands, over what a bare SDL loop needs for the same triangles.
double drawingOverhead(platform::SdlHost&);
// The area that the quads cover on the screen, each counted as often as it is drawn, in screens.
double screensFilled(const platform::DrawList&, platform::Size screen);
// The cores that the whole process keeps busy while the host runs its frames, the rasteriser's threads included.
double coresWhileRunning(platform::SdlHost&, int frames);
// The same for a bare SDL loop that fills the window once a frame: the least that any picture costs.
double coresOfBareFill(platform::SdlHost&, int frames);
// Opens a window, shows one atlas page with a room on it, and returns.
void showBareWindow(platform::Size);

} // namespace bench
