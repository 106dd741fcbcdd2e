#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "synth/Instrument.h"
#include "synth/StereoBuffer.h"

namespace hexaflip::synth {

// A tune laid out on a grid of sixteenth notes. Every step is a whole number of frames, so the
// bars are exactly `bars` bars long and the beat never drifts across a seam.
class Score {
  public:
    // With a tail, the buffer runs that much past the bars instead of looping: what rings past
    // the end is kept there.
    Score(int beatsPerMinute, int bars, double tailSeconds = 0);

    int Steps() const { return steps_; }
    int StepFrames() const { return stepFrames_; }
    StereoBuffer& Buffer() { return buffer_; }

    int FrameOf(double step) const;
    void Play(const Instrument& instrument, double step, double lengthSteps, float midi,
              float velocity = 1.0f, float pan = 0.0f);
    void PlayChord(const Instrument& instrument, double step, double lengthSteps,
                   const std::vector<int>& midis, float velocity = 1.0f, float pan = 0.0f);
    // A line of note names, one token per `stepsPerToken` steps: "C5" starts a note, "." holds
    // the one before, "-" is a rest. Tokens are separated by spaces; "|" marks bars for the eye.
    void PlayLine(const Instrument& instrument, std::string_view line, int stepsPerToken,
                  float velocity = 1.0f, float pan = 0.0f, float transpose = 0.0f);

  private:
    int steps_;
    int stepFrames_;
    StereoBuffer buffer_;
};

// "C4" is MIDI 60; sharps "#", flats "b". Anything else gives no value.
std::optional<int> ParseNoteName(std::string_view name);

// Chord tones as MIDI numbers from names separated by spaces: "A3 C4 E4".
std::vector<int> ParseChord(std::string_view names);

}  // namespace hexaflip::synth
