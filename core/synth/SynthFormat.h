#pragma once

#include <cmath>

namespace hexaflip::synth {

// Every sound is made at CD rate in stereo, interleaved left then right.
inline constexpr int SAMPLE_RATE = 44100;
inline constexpr int CHANNELS = 2;

inline int SecondsToFrames(double seconds) {
    return static_cast<int>(std::lround(seconds * SAMPLE_RATE));
}

// Equal temperament, A4 = MIDI 69 = 440 Hz.
inline float MidiToHz(float midi) {
    return 440.0f * std::exp2((midi - 69.0f) / 12.0f);
}

}  // namespace hexaflip::synth
