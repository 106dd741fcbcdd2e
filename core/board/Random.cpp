#include "board/Random.h"

#include <chrono>

namespace hexaflip {

int Random::Range(int n) {
    if (n <= 1) {
        return 0;
    }
    // Rejection sampling: only draws below the largest multiple of n are kept, so every
    // residue is equally likely.
    constexpr uint64_t range = uint64_t{1} << 32;
    const uint64_t limit = range - (range % static_cast<uint64_t>(n));
    uint64_t r = engine_();
    while (r >= limit) {
        r = engine_();
    }
    return static_cast<int>(r % static_cast<uint64_t>(n));
}

int Random::ClockSeed() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                       std::chrono::system_clock::now().time_since_epoch().count();
    const int seed = static_cast<int>(static_cast<uint32_t>(ticks ^ (ticks >> 32)));
    return seed == 0 ? 1 : seed;
}

}  // namespace hexaflip
