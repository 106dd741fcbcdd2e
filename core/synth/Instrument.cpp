#include "synth/Instrument.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "synth/Filter.h"
#include "synth/SynthFormat.h"

namespace hexaflip::synth {

namespace {

// The voice runs in blocks: gliding settings (cutoff, pitch, FM depth) are refreshed once per
// block, which is inaudible and keeps the per-frame loops short.
constexpr int BLOCK = 32;
constexpr int MAX_UNISON = 4;
constexpr int MAX_OSCILLATORS = MAX_UNISON * MAX_CHORD_NOTES;

// The oscillators of one voice: `unison` detuned copies of every chord note. Ratios are frequency
// ratios to the voice's base pitch.
struct Unison {
    int copies = 1;
    std::array<float, MAX_OSCILLATORS> phase{};
    std::array<float, MAX_OSCILLATORS> ratio{};
};

// Branch-free shapes over a whole block, written so the compiler can vectorise them: each
// frame's phase is worked out from the block's start instead of being carried frame to frame.
// PolyBLEP written with max instead of branches: -(1 - t/step)^2 just after the wrap,
// (1 + (t - 1)/step)^2 just before it, zero elsewhere.
inline float Blep(float phase, float inverse) {
    const float after = std::max(0.0f, 1.0f - phase * inverse);
    const float before = std::max(0.0f, 1.0f + (phase - 1.0f) * inverse);
    return before * before - after * after;
}

inline float Wrap(float phase) {
    return phase - static_cast<float>(static_cast<int>(phase));
}

template <Waveform WAVE>
void AddCopies(Unison& unison, float increment, float* block) {
    for (int copy = 0; copy < unison.copies; ++copy) {
        const float step = increment * unison.ratio[copy];
        const float inverse = 1.0f / step;
        const float start = unison.phase[copy];
        std::array<float, BLOCK> wave;
        for (int i = 0; i < BLOCK; ++i) {
            const float phase = Wrap(start + step * static_cast<float>(i));
            if constexpr (WAVE == Waveform::Sine) {
                wave[i] = Sine(phase);
            } else if constexpr (WAVE == Waveform::Triangle) {
                wave[i] = 1.0f - 4.0f * std::fabs(phase - 0.5f);
            } else if constexpr (WAVE == Waveform::Saw) {
                wave[i] = 2.0f * phase - 1.0f - Blep(phase, inverse);
            } else {
                const float half = Wrap(phase + 0.5f);
                wave[i] =
                    std::copysign(1.0f, 0.5f - phase) + Blep(phase, inverse) - Blep(half, inverse);
            }
        }
        for (int i = 0; i < BLOCK; ++i) {
            block[i] += wave[i];
        }
        unison.phase[copy] = Wrap(start + step * static_cast<float>(BLOCK));
    }
}

// Always a whole block: the fixed length lets the loops vectorise; the caller uses what it needs.
void RenderCopies(Waveform wave, Unison& unison, float increment, float* block) {
    std::fill(block, block + BLOCK, 0.0f);
    switch (wave) {
        case Waveform::Sine:
            AddCopies<Waveform::Sine>(unison, increment, block);
            break;
        case Waveform::Triangle:
            AddCopies<Waveform::Triangle>(unison, increment, block);
            break;
        case Waveform::Saw:
            AddCopies<Waveform::Saw>(unison, increment, block);
            break;
        case Waveform::Square:
            AddCopies<Waveform::Square>(unison, increment, block);
            break;
    }
}

// Two-operator FM; the depth is in radians, the phases in cycles.
void RenderFm(float& carrier, float& modulator, float increment, float ratio, float index,
              float* block, int count) {
    const float depth = index * (1.0f / (2.0f * std::numbers::pi_v<float>));
    const float modulatorStep = increment * ratio;
    for (int i = 0; i < count; ++i) {
        block[i] = Sine(carrier + depth * Sine(modulator));
        carrier += increment;
        carrier -= carrier >= 1.0f ? 1.0f : 0.0f;
        modulator += modulatorStep;
        modulator -= modulator >= 1.0f ? 1.0f : 0.0f;
    }
}

}  // namespace

void PanGains(float pan, float& left, float& right) {
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    left = std::cos(angle);
    right = std::sin(angle);
}

void PlayNote(StereoBuffer& out, const Instrument& instrument, const Note& note) {
    PlayChord(out, instrument, note, {note.midi});
}

void PlayChord(StereoBuffer& out, const Instrument& instrument, const Note& note,
               std::initializer_list<float> pitches) {
    PlayChord(out, instrument, note, std::vector<float>(pitches));
}

void PlayChord(StereoBuffer& out, const Instrument& instrument, const Note& note,
               const std::vector<float>& pitches) {
    Envelope envelope(instrument.envelope, note.gateFrames);
    const int length = envelope.LengthFrames();
    const float baseHz = MidiToHz(note.midi);
    const bool fm = instrument.fmRatio > 0.0f;

    const int copies = std::clamp(instrument.unison, 1, MAX_UNISON);
    const int notes = std::min(static_cast<int>(pitches.size()), MAX_CHORD_NOTES);
    Unison unison;
    unison.copies = copies * notes;
    for (int i = 0; i < unison.copies; ++i) {
        const int copy = i % copies;
        // Spread start phases so the copies do not all start in step.
        unison.phase[i] = std::fmod(0.37f * static_cast<float>(i), 1.0f);
        const float spread =
            copies == 1 ? 0.0f
                        : (static_cast<float>(copy) / static_cast<float>(copies - 1) - 0.5f) *
                              instrument.detuneCents;
        const float interval = 100.0f * (pitches.begin()[i / copies] - note.midi);
        unison.ratio[i] = std::exp2((spread + interval) / 1200.0f);
    }
    float carrier = 0.0f;
    float modulator = 0.0f;
    float fmIndex = instrument.fmIndex;
    const float fmBlockFactor =
        std::pow(DecayFactor(instrument.fmDecaySeconds), static_cast<float>(BLOCK));

    const bool filtered = instrument.cutoffHz < 16000.0f;
    StateVariableFilter filter(instrument.cutoffHz + instrument.cutoffSweepHz,
                               instrument.resonance);
    float cutoffSweep = instrument.cutoffSweepHz;
    const float cutoffBlockFactor =
        std::pow(DecayFactor(instrument.cutoffSweepSeconds), static_cast<float>(BLOCK));
    float pitchCents = instrument.pitchSweepCents;
    const float pitchBlockFactor =
        std::pow(DecayFactor(instrument.pitchSweepSeconds), static_cast<float>(BLOCK));

    float panLeft = 0.0f;
    float panRight = 0.0f;
    PanGains(note.pan, panLeft, panRight);
    const float amplitude = note.velocity * instrument.gain / static_cast<float>(fm ? 1 : copies);

    std::array<float, BLOCK> block{};
    for (int start = 0; start < length; start += BLOCK) {
        const int count = std::min(BLOCK, length - start);
        const float increment = baseHz * std::exp2(pitchCents / 1200.0f) / SAMPLE_RATE;
        pitchCents *= pitchBlockFactor;
        if (fm) {
            RenderFm(carrier, modulator, increment, instrument.fmRatio, fmIndex, block.data(),
                     count);
            fmIndex *= fmBlockFactor;
        } else {
            RenderCopies(instrument.wave, unison, increment, block.data());
        }
        if (filtered) {
            filter.SetCutoff(instrument.cutoffHz + cutoffSweep);
            cutoffSweep *= cutoffBlockFactor;
            for (int i = 0; i < count; ++i) {
                filter.Process(block[i]);
                block[i] = filter.Low();
            }
        }
        for (int i = 0; i < count; ++i) {
            block[i] *= amplitude * envelope.Next();
        }
        out.AddMono(note.startFrame + start, block.data(), count, panLeft, panRight);
    }
}

}  // namespace hexaflip::synth
