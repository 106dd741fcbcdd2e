#pragma once

#include <cstdint>

#include "synth/StereoBuffer.h"

namespace hexaflip::synth {

// Drums and noises made from pitch sweeps and filtered noise. `seed` picks the noise, so each
// hit is reproducible; `gain` is its loudness.

// A sine that drops from a thump to a low boom.
void Kick(StereoBuffer& out, int startFrame, float gain);
// A noise burst with a short tone underneath.
void Snare(StereoBuffer& out, int startFrame, float gain, uint32_t seed);
// High-passed noise, closed (short) or open (longer).
void HiHat(StereoBuffer& out, int startFrame, float gain, uint32_t seed, bool open,
           float pan = 0.25f);
// Band-passed noise whose centre glides from `fromHz` to `toHz`, swelling in and fading out.
void Whoosh(StereoBuffer& out, int startFrame, int frames, float fromHz, float toHz, float gain,
            uint32_t seed);

}  // namespace hexaflip::synth
