#pragma once

#include <array>
#include <cmath>

namespace hexaflip::synth {

enum class Waveform { Sine, Triangle, Saw, Square };

inline constexpr int SINE_TABLE_SIZE = 4096;
extern const std::array<float, SINE_TABLE_SIZE + 1> SINE_TABLE;

// sin(2 pi phase) from a table: the library sine is far too slow for start-up synthesis.
inline float Sine(float phase) {
    // Wraps into [0, 1); cheaper than std::floor without SSE4.1.
    phase -= static_cast<float>(static_cast<int>(phase));
    phase += phase < 0.0f ? 1.0f : 0.0f;
    const float position = phase * SINE_TABLE_SIZE;
    const int index = static_cast<int>(position) & (SINE_TABLE_SIZE - 1);
    const float fraction = position - static_cast<float>(index);
    return SINE_TABLE[index] + fraction * (SINE_TABLE[index + 1] - SINE_TABLE[index]);
}

// Smooths the jump of a saw or square over one sample, which keeps high notes from aliasing.
inline float PolyBlep(float phase, float increment) {
    if (phase < increment) {
        const float t = phase / increment;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - increment) {
        const float t = (phase - 1.0f) / increment;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// One cycle of the waveform at phase in [0, 1); increment is the phase step per frame.
inline float Wave(Waveform wave, float phase, float increment) {
    switch (wave) {
        case Waveform::Sine:
            return Sine(phase);
        case Waveform::Triangle:
            return 1.0f - 4.0f * std::fabs(phase - 0.5f);
        case Waveform::Saw:
            return 2.0f * phase - 1.0f - PolyBlep(phase, increment);
        case Waveform::Square: {
            float half = phase + 0.5f;
            half -= half >= 1.0f ? 1.0f : 0.0f;
            return (phase < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase, increment) -
                   PolyBlep(half, increment);
        }
    }
    return 0.0f;
}

}  // namespace hexaflip::synth
