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

}  // namespace hexaflip
