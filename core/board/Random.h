#pragma once

#include <cstdint>
#include <random>

namespace hexaflip {

// The game's one random generator. It gives the same numbers on every platform and standard
// library, so the computer plays the same move everywhere: std::uniform_int_distribution is not
// used, since its output differs between implementations.
class Random {
  public:
    explicit Random(int seed) : engine_(static_cast<uint32_t>(seed)) {}

    // Uniform in [0, n); n <= 1 gives 0 and draws nothing.
    int Range(int n);
    // lo + Range(hi - lo): the half-open range [lo, hi).
    int Range(int lo, int hi) { return lo + Range(hi - lo); }

    // A seed from the clock, for the rules that ask for one (seed 0).
    static int ClockSeed();

  private:
    std::mt19937 engine_;
};

// The seed of a computer move, the current level plus the moves made so far, as the 32-bit sum
// that wraps: a stored level near the limit must not overflow.
constexpr int SeedSum(int level, int moves) {
    return static_cast<int>(static_cast<uint32_t>(level) + static_cast<uint32_t>(moves));
}

}  // namespace hexaflip
