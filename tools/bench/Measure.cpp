/*
 * Takes the bench's readings of time, memory, allocations and painted area. Linking it in replaces
 * the global operator new, which then counts its calls. The counter and the processor clock only
 * ever run on, so callers read them before and after and take the difference.
 */
#include "bench/Measure.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {

// One counter for each thread, so allocations by worker threads don't show in the count of the
// thread that asks.
thread_local std::size_t allocationCount = 0;

} // namespace

// Replaced only in order to count.
void* operator new(std::size_t size)
{
    ++allocationCount;
    if (void* memory = std::malloc(size)) // NOLINT(cppcoreguidelines-no-malloc)
        return memory;
    throw std::bad_alloc();
}

namespace bench {

// Sorts its own copy and rounds the place down: of 900 values, a share of 0.99 takes index 890.
// The list must not be empty.
double percentile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    return values.at(std::size_t(share * double(values.size() - 1)));
}

std::size_t allocations()
{
    return allocationCount;
}

double heapMegabytes()
{
    const auto heap = mallinfo2();
    // Blocks in use inside the heap, plus the large ones that malloc maps separately.
    return double(heap.uordblks + heap.hblkhd) / 1e6;
}

double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

double screensFilled(const platform::DrawList& quads, platform::Size screen)
{
    const platform::Rect whole {0, 0, double(screen.width), double(screen.height)};
    double filled = 0;
    for (const platform::Quad& quad : quads) {
        // The upright box round a turned quad is larger than the quad: take the share of it that is on the screen.
        const platform::Rect box = quad.matrix.map(quad.localRect());
        platform::Rect shown = box.intersected(whole);
        if (quad.crop)
            shown = shown.intersected(quad.crop->map(platform::unitSquare));
        // An empty box would divide by zero. Otherwise the true area is scaled by the visible
        // share: a 100 by 50 quad at double size has determinant 4 and fills 20000 pixels, or
        // 10000 if half its box shows.
        if (!box.empty())
            filled += std::abs(quad.matrix.determinant()) * quad.source.width * quad.source.height
                * (shown.width * shown.height) / (box.width * box.height);
    }
    return filled / (whole.width * whole.height);
}

double coresWhileRunning(platform::SdlHost& host, int frames)
{
    const Stopwatch watch;
    const double before = processorMilliseconds();
    while (frames-- > 0)
        host.runFrame();
    return (processorMilliseconds() - before) / watch.milliseconds();
}

double processorMilliseconds()
{
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace bench
