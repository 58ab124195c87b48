#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The same seed gives the same numbers with every standard library, which the standard distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : engine(seed)
    {
    }

    // Uniform on [0, 1).
    double next() { return double(engine() >> 11) * 0x1p-53; }
    double between(double low, double high) { return low + next() * (high - low); }

private:
    std::mt19937_64 engine;
};

} // namespace platform
