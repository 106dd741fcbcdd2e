/*
 * Adds four percussion sounds to a stereo buffer, computed frame by frame. The three hits share
 * one scheme: a sine or filtered noise, levels multiplied by a constant factor per frame, a short
 * onset and a linear tail. Whoosh instead takes its length from the caller and shapes its loudness
 * by position. Phase, noise and filter state are local to each call, so sounds meet only in the
 * buffer.
 */
#include "synth/Drums.h"

#include <cmath>

#include "synth/Filter.h"
#include "synth/Instrument.h"
#include "synth/Noise.h"
#include "synth/Oscillator.h"
#include "synth/SynthFormat.h"

namespace hexaflip::synth {

namespace {

// A few milliseconds of fade-in keep the hits from starting with a click.
float Onset(int frame) {
    // Frame 0 gives 0, frame 20 gives 0.5, and from frame 40 on the factor is 1.
    constexpr int ONSET_FRAMES = 40;
    return frame < ONSET_FRAMES ? static_cast<float>(frame) / ONSET_FRAMES : 1.0f;
}

}  // namespace

void Kick(StereoBuffer& out, int startFrame, float gain) {
    const int length = SecondsToFrames(0.32);
    const float inverseLength = 1.0f / static_cast<float>(length);
    const float pitchFactor = DecayFactor(0.035f);
    const float ampFactor = DecayFactor(0.11f);
    float sweep = 1.0f;
    float amplitude = gain;
    float phase = 0.0f;
    for (int frame = 0; frame < length; ++frame) {
        // The pitch starts at 168 Hz and settles towards 48 Hz; after one time constant, 0.035 s,
        // it is near 92 Hz.
        const float hz = 48.0f + 120.0f * sweep;
        // An exponential fall never reaches zero, so this line down to 1/length keeps the cut at
        // the end from being heard.
        const float tail = static_cast<float>(length - frame) * inverseLength;
        const float sample = Sine(phase) * amplitude * Onset(frame) * tail;
        out.Add(startFrame + frame, sample, sample);
        phase += hz / SAMPLE_RATE;
        // Phase counts cycles; one subtraction is enough because a step is far below one cycle.
        phase -= phase >= 1.0f ? 1.0f : 0.0f;
        sweep *= pitchFactor;
        amplitude *= ampFactor;
    }
}

void Snare(StereoBuffer& out, int startFrame, float gain, uint32_t seed) {
    const int length = SecondsToFrames(0.22);
    const float inverseLength = 1.0f / static_cast<float>(length);
    Noise noise(seed);
    StateVariableFilter body(2200.0f, 0.2f);
    const float noiseFactor = DecayFactor(0.055f);
    const float toneFactor = DecayFactor(0.03f);
    float noiseLevel = gain;
    float toneLevel = 0.6f * gain;
    float phase = 0.0f;
    float left = 0.0f;
    float right = 0.0f;
    PanGains(-0.1f, left, right);
    for (int frame = 0; frame < length; ++frame) {
        // The filter must advance once per frame before Band() is read.
        body.Process(noise.Next());
        const float tail = static_cast<float>(length - frame) * inverseLength;
        const float sample =
            (body.Band() * 1.4f * noiseLevel + Sine(phase) * toneLevel) * Onset(frame) * tail;
        out.Add(startFrame + frame, sample * left, sample * right);
        phase += 185.0f / SAMPLE_RATE;
        phase -= phase >= 1.0f ? 1.0f : 0.0f;
        noiseLevel *= noiseFactor;
        toneLevel *= toneFactor;
    }
}

void HiHat(StereoBuffer& out, int startFrame, float gain, uint32_t seed, bool open, float pan) {
    const int length = SecondsToFrames(open ? 0.2 : 0.06);
    const float inverseLength = 1.0f / static_cast<float>(length);
    Noise noise(seed);
    StateVariableFilter filter(7000.0f, 0.3f);
    // The decay goes with the length: an open hat falls to about 6 percent over its 0.2 s, a
    // closed one to about 2 percent over 0.06 s, before the tail is applied.
    const float factor = DecayFactor(open ? 0.07f : 0.015f);
    float level = gain;
    float left = 0.0f;
    float right = 0.0f;
    PanGains(pan, left, right);
    for (int frame = 0; frame < length; ++frame) {
        filter.Process(noise.Next());
        const float tail = static_cast<float>(length - frame) * inverseLength;
        const float sample = filter.High() * level * Onset(frame) * tail;
        out.Add(startFrame + frame, sample * left, sample * right);
        level *= factor;
    }
}

void Whoosh(StereoBuffer& out, int startFrame, int frames, float fromHz, float toHz, float gain,
            uint32_t seed) {
    Noise noise(seed);
    StateVariableFilter filter(fromHz, 0.55f);
    constexpr int CONTROL_BLOCK = 32;
    for (int frame = 0; frame < frames; ++frame) {
        const float t = static_cast<float>(frame) / static_cast<float>(frames);
        if (frame % CONTROL_BLOCK == 0) {
            // Glides by equal ratios, so both frequencies must be above zero: from 400 to 1600 Hz,
            // halfway is 800. Refreshing every 32 frames saves a pow and a sine on the others.
            filter.SetCutoff(fromHz * std::pow(toHz / fromHz, t));
        }
        filter.Process(noise.Next());
        // Swells to its loudest two thirds of the way through, then dies away to nothing.
        const float shape = t < 0.66f ? t / 0.66f : (1.0f - t) / 0.34f;
        // Squaring softens both ends: at t = 0.33 the shape is 0.5 and the level a quarter of the
        // peak.
        const float sample = filter.Band() * gain * shape * shape;
        // The sweep also travels from left to right.
        float left = 0.0f;
        float right = 0.0f;
        PanGains(-0.6f + 1.2f * t, left, right);
        out.Add(startFrame + frame, sample * left, sample * right);
    }
}

}  // namespace hexaflip::synth
