#pragma once

#include <cstdint>
#include <vector>

namespace hexaflip::synth {

// Float stereo mix bus. A looping buffer wraps whatever is written past its end back to the
// start, so a note or an echo that rings over the loop point continues into the next round.
// The gain that brings a sound of this RMS and peak to `targetRms`, or as near as `maxPeak`
// allows (all as fractions of full scale): the sounds are matched by loudness, not by peak.
float LoudnessGain(double rms, float peak, float targetRms, float maxPeak);

class StereoBuffer {
  public:
    StereoBuffer(int frames, bool loops);

    int Frames() const { return static_cast<int>(left_.size()); }
    bool Loops() const { return loops_; }

    void Add(int frame, float left, float right) {
        if (frame >= Frames()) {
            if (!loops_) {
                return;
            }
            frame %= Frames();
        }
        if (frame < 0) {
            return;
        }
        left_[frame] += left;
        right_[frame] += right;
    }

    // Adds a run of mono frames, panned by the two gains.
    void AddMono(int frame, const float* samples, int count, float leftGain, float rightGain);

    // Ping-pong echo: the repeats alternate between the sides and lose their highs as they fade.
    void AddEcho(double delaySeconds, float feedback, float mix, float dampingHz);
    // Takes away any constant offset (kick drums and pitch sweeps leave a little). For a loop:
    // the whole round shifts alike, so the seam stays continuous.
    void RemoveDc();
    // The same for a one-shot sound: a gentle high-pass that starts from silence.
    void BlockDc();
    // A short linear fade at the end, so that a one-shot sound ends exactly at silence.
    void FadeOutEnd(double seconds);
    // Scales to the given peak (a fraction of full scale) and interleaves as signed 16 bits.
    std::vector<int16_t> ToPcm(float peak) const;
    // The same at a given gain: a sample of 1 / gain becomes full scale.
    std::vector<int16_t> ToPcmScaled(float gain) const;
    // The largest sample of either side, and the summed squares of both sides' first `frames`
    // frames, averaged over the two (for the loudness of a whole tune).
    float Peak() const;
    double Energy(int frames) const;

  private:
    std::vector<float> left_;
    std::vector<float> right_;
    bool loops_;
};

}  // namespace hexaflip::synth
