#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth/SynthFormat.h"

namespace hexaflip::synth {

// A state-variable filter (Chamberlin) giving low-, band- and high-pass at once. The cutoff is
// kept below a sixth of the sample rate, where this form stays stable.
class StateVariableFilter {
  public:
    explicit StateVariableFilter(float cutoffHz = 1000.0f, float resonance = 0.0f) {
        SetResonance(resonance);
        SetCutoff(cutoffHz);
    }

    void SetCutoff(float hz) {
        const float limited = std::clamp(hz, 20.0f, SAMPLE_RATE / 6.0f);
        frequency_ = 2.0f * std::sin(std::numbers::pi_v<float> * limited / SAMPLE_RATE);
    }
    // 0 is a gentle slope, towards 1 a sharper peak at the cutoff.
    void SetResonance(float resonance) {
        damping_ = 1.4f - 1.2f * std::clamp(resonance, 0.0f, 1.0f);
    }

    void Process(float input) {
        low_ += frequency_ * band_;
        high_ = input - low_ - damping_ * band_;
        band_ += frequency_ * high_;
    }
    float Low() const { return low_; }
    float Band() const { return band_; }
    float High() const { return high_; }

  private:
    float frequency_ = 0.0f;
    float damping_ = 1.4f;
    float low_ = 0.0f;
    float band_ = 0.0f;
    float high_ = 0.0f;
};

// Per-frame factor of an exponential fall with the given time constant.
inline float DecayFactor(float seconds) {
    return std::exp(-1.0f / std::max(seconds * SAMPLE_RATE, 1.0f));
}

}  // namespace hexaflip::synth
