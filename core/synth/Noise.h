#pragma once

#include <cstdint>

namespace hexaflip::synth {

// White noise from a fixed seed (xorshift32), so every drum hit sounds the same on every run.
class Noise {
  public:
    explicit Noise(uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}

    // Uniform in [-1, 1).
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(static_cast<int32_t>(state_)) * (1.0f / 2147483648.0f);
    }

  private:
    uint32_t state_;
};

}  // namespace hexaflip::synth
