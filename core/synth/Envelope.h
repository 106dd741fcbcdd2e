#pragma once

namespace hexaflip::synth {

// Times in seconds; sustain is a level in [0, 1].
struct Adsr {
    float attack = 0.005f;
    float decay = 0.1f;  // time constant of the fall towards sustain
    float sustain = 1.0f;
    float release = 0.05f;
};

// Steps an ADSR shape one frame at a time: a linear attack, an exponential decay, and a linear
// release that ends exactly at zero so that no note ever stops with a click.
class Envelope {
  public:
    Envelope(const Adsr& shape, int gateFrames);

    int LengthFrames() const { return gateFrames_ + releaseFrames_; }
    float Next() {
        if (frame_ < gateFrames_) {
            if (frame_ < attackFrames_) {
                level_ = static_cast<float>(frame_ + 1) / static_cast<float>(attackFrames_);
            } else {
                level_ = sustain_ + (level_ - sustain_) * decayFactor_;
            }
            if (frame_ + 1 == gateFrames_) {
                releaseFrom_ = level_;
            }
        } else {
            // Worked out from the frames left rather than stepped down, so the last frame is 0.
            const int left = LengthFrames() - frame_ - 1;
            level_ = releaseFrom_ * static_cast<float>(left) / static_cast<float>(releaseFrames_);
        }
        ++frame_;
        return level_;
    }

  private:
    int gateFrames_;
    int attackFrames_;
    int releaseFrames_;
    float sustain_;
    float decayFactor_;
    float level_ = 0.0f;
    float releaseFrom_ = 0.0f;
    int frame_ = 0;
};

}  // namespace hexaflip::synth
