/*
 * Draws whole numbers from the runtime's random source.
 */
#include "utility/ExtMath.h"

#include "platform/Runtime.h"

namespace mox {

int ExtMath::rngesus(int range)
{
    return std::max(1, int(std::ceil(platform::runtime().random.next() * range)));
}

int ExtMath::rngesusExclude(int range, int excludeNumber)
{
    if (range == 1)
        return 1;
    if (excludeNumber < 1 || excludeNumber > range)
        return rngesus(range);
    // Draws from one number fewer, and range takes the excluded place: for 3 without 2, a drawn 2
    // becomes 3.
    const int drawn = rngesus(range - 1);
    return drawn == excludeNumber ? range : drawn;
}

} // namespace mox
