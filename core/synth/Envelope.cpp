/*
 * Turns envelope times into frame counts and a per-frame decay factor, with a floor of one frame
 * so that no division is by zero.
 */
#include "synth/Envelope.h"

#include <algorithm>
#include <cmath>

#include "synth/SynthFormat.h"

namespace hexaflip::synth {

Envelope::Envelope(const Adsr& shape, int gateFrames)
    : gateFrames_(std::max(gateFrames, 1)),
      attackFrames_(std::max(SecondsToFrames(shape.attack), 1)),
      releaseFrames_(std::max(SecondsToFrames(shape.release), 1)),
      sustain_(shape.sustain),
      decayFactor_(std::exp(-1.0f / std::max(shape.decay * SAMPLE_RATE, 1.0f))) {}

}  // namespace hexaflip::synth
