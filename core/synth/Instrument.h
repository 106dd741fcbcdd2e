#pragma once

#include <initializer_list>
#include <vector>

#include "synth/Envelope.h"
#include "synth/Oscillator.h"
#include "synth/StereoBuffer.h"

namespace hexaflip::synth {

// The settings of one synthesiser voice. With fmRatio above zero the voice is a two-operator FM
// pair (sine carrier, sine modulator); otherwise it is `unison` detuned copies of `wave`.
struct Instrument {
    Waveform wave = Waveform::Sine;
    int unison = 1;            // 1 to 4 copies
    float detuneCents = 0.0f;  // spread between the outermost copies
    float fmRatio = 0.0f;
    float fmIndex = 0.0f;         // modulation depth at the start of the note
    float fmDecaySeconds = 0.3f;  // the tone mellows as the depth falls
    Adsr envelope;
    float cutoffHz = 20000.0f;   // low-pass; at or above 16 kHz the filter is left out
    float cutoffSweepHz = 0.0f;  // extra cutoff at the start of the note
    float cutoffSweepSeconds = 0.1f;
    float resonance = 0.0f;
    float pitchSweepCents = 0.0f;  // start this far off the pitch and glide onto it
    float pitchSweepSeconds = 0.03f;
    float gain = 1.0f;
};

struct Note {
    int startFrame = 0;
    int gateFrames = 0;  // held this long, then released
    float midi = 60.0f;
    float velocity = 1.0f;
    float pan = 0.0f;  // -1 left, +1 right
};

// Equal-power pan gains.
void PanGains(float pan, float& left, float& right);

inline constexpr int MAX_CHORD_NOTES = 4;

// Renders one note into the buffer (wrapping round a looping buffer).
void PlayNote(StereoBuffer& out, const Instrument& instrument, const Note& note);
// Several pitches through one filter and one envelope (at most MAX_CHORD_NOTES): a held chord
// costs little more than one note. FM voices play only `note.midi`.
void PlayChord(StereoBuffer& out, const Instrument& instrument, const Note& note,
               const std::vector<float>& pitches);
void PlayChord(StereoBuffer& out, const Instrument& instrument, const Note& note,
               std::initializer_list<float> pitches);

}  // namespace hexaflip::synth
