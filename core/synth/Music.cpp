// The three tunes. Each is eight bars on a sixteenth-note grid in a looping buffer: notes and
// echoes that ring past the end wrap round into the start, so the tune repeats without a seam.
#include <string_view>
#include <utility>
#include <vector>

#include "synth/Drums.h"
#include "synth/Score.h"
#include "synth/Synthesizer.h"

namespace hexaflip::synth {

namespace {

constexpr int BARS = 8;
constexpr int STEPS_PER_BAR = 16;
constexpr float MUSIC_PEAK = 0.7f;

// A distinct noise for every drum hit, the same on every run.
uint32_t HitSeed(int tune, int step) {
    return 0x2545F491u * static_cast<uint32_t>(tune + 1) + 0x9E37u * static_cast<uint32_t>(step);
}

// Each bar's chord held on the pad, a little narrower than the rest of the mix.
void PlayPad(Score& score, const Instrument& pad, const std::vector<std::string_view>& chords,
             float velocity) {
    for (int bar = 0; bar < BARS; ++bar) {
        score.PlayChord(pad, bar * STEPS_PER_BAR, STEPS_PER_BAR - 1, ParseChord(chords[bar]),
                        velocity, bar % 2 == 0 ? -0.15f : 0.15f);
    }
}

int Root(std::string_view chord) {
    return ParseChord(chord).front();
}

// Calm and friendly: a bell melody over a warm pad in C major, soft bass and light drums.
StereoBuffer Menu() {
    Score score(108, BARS);
    const std::vector<std::string_view> chords = {"C4 E4 G4", "A3 C4 E4", "F3 A3 C4", "G3 B3 D4",
                                                  "C4 E4 G4", "E3 G3 B3", "F3 A3 C4", "G3 B3 D4"};
    Instrument pad;
    pad.wave = Waveform::Saw;
    pad.unison = 2;
    pad.detuneCents = 12.0f;
    pad.cutoffHz = 800.0f;
    pad.envelope = {0.4f, 0.8f, 0.7f, 0.6f};
    PlayPad(score, pad, chords, 0.16f);

    Instrument bell;
    bell.fmRatio = 2.0f;
    bell.fmIndex = 2.2f;
    bell.fmDecaySeconds = 0.25f;
    bell.envelope = {0.004f, 0.35f, 0.25f, 0.25f};
    score.PlayLine(bell,
                   "E5 . G5 . A5 G5 E5 . | C5 . E5 . D5 C5 A4 . | A4 . C5 . F5 . E5 D5 | "
                   "D5 . . . B4 . - - | E5 . G5 . C6 . B5 A5 | G5 . E5 . B4 . E5 G5 | "
                   "A5 . G5 F5 E5 . C5 . | D5 . . . . . - -",
                   2, 0.5f, 0.15f);

    Instrument bass;
    bass.wave = Waveform::Triangle;
    bass.cutoffHz = 700.0f;
    bass.envelope = {0.01f, 0.25f, 0.6f, 0.08f};
    for (int bar = 0; bar < BARS; ++bar) {
        const float root = static_cast<float>(Root(chords[bar]) - 12);
        const int start = bar * STEPS_PER_BAR;
        score.Play(bass, start, 6, root, 0.7f);
        score.Play(bass, start + 8, 4, root + 7.0f, 0.55f);
        score.Play(bass, start + 12, 3, root + 12.0f, 0.45f);
    }

    StereoBuffer& out = score.Buffer();
    for (int step = 0; step < score.Steps(); ++step) {
        const int frame = score.FrameOf(step);
        const int beat = step % STEPS_PER_BAR;
        if (beat == 0 || beat == 8) {
            Kick(out, frame, 0.45f);
        }
        if (beat == 12) {
            Snare(out, frame, 0.12f, HitSeed(0, step));
        }
        if (step % 4 == 2) {
            HiHat(out, frame, 0.1f, HitSeed(0, step), false);
        }
    }
    out.AddEcho(score.StepFrames() * 3.0 / SAMPLE_RATE, 0.35f, 0.22f, 3000.0f);
    out.RemoveDc();
    return std::move(out);
}

// Tense but playful: a bouncing bass and a running arpeggio in A minor under a square-wave lead.
StereoBuffer Enemy() {
    Score score(126, BARS);
    const std::vector<std::string_view> chords = {"A3 C4 E4", "F3 A3 C4", "G3 B3 D4", "E3 G#3 B3",
                                                  "A3 C4 E4", "F3 A3 C4", "D3 F3 A3", "E3 G#3 B3"};
    Instrument pluck;
    pluck.wave = Waveform::Square;
    pluck.cutoffHz = 1200.0f;
    pluck.cutoffSweepHz = 2500.0f;
    pluck.cutoffSweepSeconds = 0.04f;
    pluck.envelope = {0.002f, 0.07f, 0.0f, 0.03f};
    static constexpr int ARPEGGIO[] = {0, 1, 2, 1, 0, 1, 2, 3, 0, 1, 2, 1, 3, 2, 1, 0};
    for (int bar = 0; bar < BARS; ++bar) {
        auto tones = ParseChord(chords[bar]);
        tones.push_back(tones.front() + 12);
        for (int i = 0; i < STEPS_PER_BAR; ++i) {
            const float midi = static_cast<float>(tones[ARPEGGIO[i]] + 12);
            score.Play(pluck, bar * STEPS_PER_BAR + i, 1, midi, i % 4 == 0 ? 0.32f : 0.22f,
                       i % 2 == 0 ? -0.35f : 0.35f);
        }
    }

    Instrument lead;
    lead.wave = Waveform::Square;
    lead.unison = 2;
    lead.detuneCents = 10.0f;
    lead.cutoffHz = 2200.0f;
    lead.cutoffSweepHz = 1500.0f;
    lead.envelope = {0.008f, 0.15f, 0.7f, 0.08f};
    score.PlayLine(lead,
                   "A4 . C5 . E5 . D5 C5 | C5 . A4 . - - F4 A4 | B4 . D5 . G5 . F5 D5 | "
                   "E5 . . . G#4 . B4 . | A5 . G5 . E5 . C5 D5 | E5 . C5 . A4 . C5 . | "
                   "D5 . F5 . A5 . G5 F5 | E5 . D5 . B4 . G#4 .",
                   2, 0.4f, 0.1f);

    Instrument bass;
    bass.wave = Waveform::Saw;
    bass.cutoffHz = 450.0f;
    bass.cutoffSweepHz = 1400.0f;
    bass.cutoffSweepSeconds = 0.05f;
    bass.resonance = 0.3f;
    bass.envelope = {0.004f, 0.1f, 0.5f, 0.04f};
    for (int bar = 0; bar < BARS; ++bar) {
        const float root = static_cast<float>(Root(chords[bar]) - 12);
        for (int eighth = 0; eighth < 8; ++eighth) {
            score.Play(bass, bar * STEPS_PER_BAR + eighth * 2, 1.5,
                       root + (eighth % 2 == 1 ? 12.0f : 0.0f), eighth % 2 == 0 ? 0.8f : 0.55f);
        }
    }

    StereoBuffer& out = score.Buffer();
    for (int step = 0; step < score.Steps(); ++step) {
        const int frame = score.FrameOf(step);
        const int beat = step % STEPS_PER_BAR;
        if (beat == 0 || beat == 8 || beat == 10) {
            Kick(out, frame, 0.7f);
        }
        if (beat == 4 || beat == 12) {
            Snare(out, frame, 0.4f, HitSeed(1, step));
        }
        if (step % 2 == 0) {
            HiHat(out, frame, beat == 14 ? 0.16f : 0.11f, HitSeed(1, step), beat == 14);
        }
    }
    out.AddEcho(score.StepFrames() * 3.0 / SAMPLE_RATE, 0.3f, 0.18f, 3500.0f);
    out.RemoveDc();
    return std::move(out);
}

// Darker and driving: a sixteenth-note saw bass in D minor, four to the floor, a low pad and a
// minor lead that leans on the flat second.
StereoBuffer Boss() {
    Score score(140, BARS);
    const std::vector<std::string_view> chords = {"D3 F3 A3",  "Bb2 D3 F3", "G2 Bb2 D3",
                                                  "A2 C#3 E3", "D3 F3 A3",  "Eb3 G3 Bb3",
                                                  "G2 Bb2 D3", "A2 C#3 E3"};
    Instrument pad;
    pad.wave = Waveform::Saw;
    pad.unison = 2;
    pad.detuneCents = 16.0f;
    pad.cutoffHz = 650.0f;
    pad.envelope = {0.3f, 0.8f, 0.8f, 0.4f};
    PlayPad(score, pad, chords, 0.2f);

    Instrument lead;
    lead.wave = Waveform::Saw;
    lead.unison = 3;
    lead.detuneCents = 18.0f;
    lead.cutoffHz = 1500.0f;
    lead.cutoffSweepHz = 1800.0f;
    lead.cutoffSweepSeconds = 0.08f;
    lead.resonance = 0.25f;
    lead.envelope = {0.015f, 0.2f, 0.75f, 0.1f};
    score.PlayLine(lead,
                   "D5 . A4 . D5 E5 F5 . | F5 . E5 . D5 . . . | G5 . F5 . D5 . Bb4 . | "
                   "A4 . . . C#5 . E5 . | D5 . A4 . D5 E5 F5 . | G5 . F5 . Eb5 . D5 . | "
                   "D5 . Bb4 . G4 . Bb4 D5 | C#5 . . . E5 . C#5 .",
                   2, 0.32f, -0.1f);

    Instrument bass;
    bass.wave = Waveform::Saw;
    bass.unison = 2;
    bass.detuneCents = 8.0f;
    bass.cutoffHz = 320.0f;
    bass.cutoffSweepHz = 1600.0f;
    bass.cutoffSweepSeconds = 0.045f;
    bass.resonance = 0.5f;
    bass.envelope = {0.003f, 0.08f, 0.45f, 0.03f};
    static constexpr bool ACCENT[] = {1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1, 0};
    for (int bar = 0; bar < BARS; ++bar) {
        const float root = static_cast<float>(Root(chords[bar]) - 12);
        for (int i = 0; i < STEPS_PER_BAR; ++i) {
            score.Play(bass, bar * STEPS_PER_BAR + i, 0.75, root + (i == 14 ? 12.0f : 0.0f),
                       ACCENT[i] ? 0.85f : 0.5f);
        }
    }

    StereoBuffer& out = score.Buffer();
    for (int step = 0; step < score.Steps(); ++step) {
        const int frame = score.FrameOf(step);
        const int beat = step % STEPS_PER_BAR;
        if (beat % 4 == 0) {
            Kick(out, frame, 0.85f);
        }
        if (beat == 4 || beat == 12) {
            Snare(out, frame, 0.5f, HitSeed(2, step));
        }
        // A snare run into the top of the loop.
        if (step >= score.Steps() - 4) {
            Snare(out, frame, 0.25f, HitSeed(2, step + 1000));
        }
        HiHat(out, frame, step % 2 == 1 ? 0.12f : 0.07f, HitSeed(2, step), false, 0.3f);
    }
    out.AddEcho(score.StepFrames() * 3.0 / SAMPLE_RATE, 0.28f, 0.15f, 2500.0f);
    out.RemoveDc();
    return std::move(out);
}

}  // namespace

std::vector<int16_t> MakeMusic(std::string_view name) {
    if (name == "Menu") {
        return Menu().ToPcm(MUSIC_PEAK);
    }
    if (name == "Enemy") {
        return Enemy().ToPcm(MUSIC_PEAK);
    }
    if (name == "Boss") {
        return Boss().ToPcm(MUSIC_PEAK);
    }
    return {};
}

}  // namespace hexaflip::synth
