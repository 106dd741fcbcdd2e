/*
 * Mixes sound in float, one vector per channel, and turns the result into interleaved 16-bit
 * samples. Mono runs are summed in first, the echo and the offset or fade steps then rework the
 * whole buffer in place, and the PCM step reads it without changing it. Order matters: each step
 * sees only what is already in the buffer, so a note added after the echo gets no repeats. The
 * loop flag decides whether writes and echoes wrap at the end or stop there.
 */
#include "synth/StereoBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "synth/SynthFormat.h"

namespace hexaflip::synth {

namespace {

// Nearest integer; the scale keeps every value well inside 16 bits.
int16_t Round(float value) {
    // The cast cuts toward zero, so the half is added away from zero: 2.5 gives 3 and -2.5 gives
    // -3.
    return static_cast<int16_t>(value >= 0.0f ? value + 0.5f : value - 0.5f);
}

}  // namespace

// At least one frame is kept even for a zero or negative length, so the modulo by Frames() and the
// mean in RemoveDc never divide by zero.
StereoBuffer::StereoBuffer(int frames, bool loops)
    : left_(std::max(frames, 1), 0.0f), right_(std::max(frames, 1), 0.0f), loops_(loops) {}

// Copies in runs that stop at the buffer's end. With 100 looping frames, 25 samples at frame 90 go
// in as 10 at 90 and 15 at 0; a one-shot buffer drops those 15. `frame` must not be negative, as
// it is used directly as an offset.
void StereoBuffer::AddMono(int frame, const float* samples, int count, float leftGain,
                           float rightGain) {
    while (count > 0) {
        if (frame >= Frames()) {
            if (!loops_) {
                return;
            }
            frame %= Frames();
        }
        const int run = std::min(count, Frames() - frame);
        float* left = left_.data() + frame;
        float* right = right_.data() + frame;
        for (int i = 0; i < run; ++i) {
            left[i] += samples[i] * leftGain;
            right[i] += samples[i] * rightGain;
        }
        samples += run;
        count -= run;
        frame += run;
    }
}

void StereoBuffer::AddEcho(double delaySeconds, float feedback, float mix, float dampingHz) {
    const int frames = Frames();
    const int delay = std::max(SecondsToFrames(delaySeconds), 1);
    if (delay >= frames) {
        return;
    }
    // Coefficient of a one-pole low-pass: the higher `dampingHz`, the nearer to 1 and the less the
    // repeats are dulled.
    const float damping =
        1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * dampingHz / SAMPLE_RATE);
    // The repeats are built apart from the dry sound, which the loop below still reads at earlier
    // frames; mixing at once would feed them back in twice.
    std::vector<float> wetLeft(frames, 0.0f);
    std::vector<float> wetRight(frames, 0.0f);
    float smoothed = 0.0f;
    // A loop runs the delay line round twice, so the echoes of the end reach the start and the
    // result is the steady state of the tune playing forever.
    const int passes = loops_ ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (int frame = 0; frame < frames; ++frame) {
            int source = frame - delay;
            if (source < 0) {
                if (!loops_) {
                    continue;
                }
                source += frames;
            }
            // Left takes the dry sound one delay late, right copies left one delay later, and
            // right feeds left again. With a delay of 100, a click at 0 sounds left at 100, right
            // at 200, then left at 300 scaled by `feedback`.
            const float input =
                0.5f * (left_[source] + right_[source]) + feedback * wetRight[source];
            smoothed += damping * (input - smoothed);
            wetLeft[frame] = smoothed;
            wetRight[frame] = wetLeft[source];
        }
    }
    for (int frame = 0; frame < frames; ++frame) {
        left_[frame] += mix * wetLeft[frame];
        right_[frame] += mix * wetRight[frame];
    }
}

void StereoBuffer::RemoveDc() {
    for (auto* channel : {&left_, &right_}) {
        // Summed in double, since a float total over a long buffer would lose small samples.
        double sum = 0.0;
        for (float sample : *channel) {
            sum += sample;
        }
        const auto mean = static_cast<float>(sum / static_cast<double>(channel->size()));
        for (float& sample : *channel) {
            sample -= mean;
        }
    }
}

void StereoBuffer::BlockDc() {
    constexpr float POLE = 0.998f;  // about 14 Hz
    for (auto* channel : {&left_, &right_}) {
        float previousInput = 0.0f;
        float previousOutput = 0.0f;
        for (float& sample : *channel) {
            // A steady input of 1 comes out as 1, 0.998, 0.996 and so on toward 0. The untouched
            // sample must be remembered before it is overwritten.
            const float output = sample - previousInput + POLE * previousOutput;
            previousInput = sample;
            previousOutput = output;
            sample = output;
        }
    }
}

void StereoBuffer::FadeOutEnd(double seconds) {
    const int frames = Frames();
    // At least one frame fades, so the last one becomes 0 even for zero seconds. A fade of 4 gives
    // the final frames gains of 0.75, 0.5, 0.25 and 0.
    const int fade = std::min(std::max(SecondsToFrames(seconds), 1), frames);
    for (int i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        left_[frames - 1 - i] *= gain;
        right_[frames - 1 - i] *= gain;
    }
}

float LoudnessGain(double rms, float peak, float targetRms, float maxPeak) {
    if (rms <= 0.0 || peak <= 0.0f) {
        return 0.0f;
    }
    // The smaller gain wins: RMS 0.1 aiming at 0.2 asks for 2, but a peak of 0.8 under a limit of
    // 0.9 allows only 1.125.
    return std::min(static_cast<float>(targetRms / rms), maxPeak / peak);
}

float StereoBuffer::Peak() const {
    float loudest = 0.0f;
    for (const auto* channel : {&left_, &right_}) {
        for (float sample : *channel) {
            loudest = std::max(loudest, std::fabs(sample));
        }
    }
    return loudest;
}

double StereoBuffer::Energy(int frames) const {
    double sum = 0.0;
    // A count past the end is cut to the buffer. The result is a sum, so an RMS still needs the
    // division by frames and the root.
    for (int frame = 0; frame < std::min(frames, Frames()); ++frame) {
        sum += 0.5 * (static_cast<double>(left_[frame]) * left_[frame] +
                      static_cast<double>(right_[frame]) * right_[frame]);
    }
    return sum;
}

std::vector<int16_t> StereoBuffer::ToPcm(float peak) const {
    const float loudest = Peak();
    // A silent buffer gets gain 0 instead of a division by zero.
    return ToPcmScaled(loudest > 0.0f ? peak / loudest : 0.0f);
}

std::vector<int16_t> StereoBuffer::ToPcmScaled(float gain) const {
    // Nothing is clipped here, so the gain must keep each sample within -1 to 1 after scaling.
    const float scale = gain * 32767.0f;
    std::vector<int16_t> pcm(static_cast<size_t>(Frames()) * CHANNELS);
    for (int frame = 0; frame < Frames(); ++frame) {
        pcm[2 * frame] = Round(left_[frame] * scale);
        pcm[2 * frame + 1] = Round(right_[frame] * scale);
    }
    return pcm;
}

}  // namespace hexaflip::synth
