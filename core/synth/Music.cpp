// The three tunes. Each is made of sections of four bars on a sixteenth-note grid (the two
// halves of its theme and a breakdown without the melody), played in an arrangement of a minute
// or more before it repeats. A section is rendered with the tail its notes and echoes ring past
// its end; the player lays that tail over the start of whatever section follows, so sections
// join as if the tune had been rendered whole.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "synth/Drums.h"
#include "synth/Score.h"
#include "synth/Synthesizer.h"

namespace hexaflip::synth {

namespace {

constexpr int BARS = 4;  // in a section
constexpr int STEPS_PER_BAR = 16;
constexpr double TAIL_SECONDS = 1.5;
// The loudness every tune is brought to (RMS over the arrangement, of full scale), unless its
// peaks would pass MUSIC_PEAK first.
constexpr float MUSIC_RMS = 0.12f;
constexpr float MUSIC_PEAK = 0.85f;

// Where a section takes its material from: which four bars of the eight-bar theme, and whether
// it is the breakdown (the theme's chords without its melody, the drums thinned out).
struct Section {
    int firstBar = 0;
    bool breakdown = false;
};
constexpr Section SECTIONS[] = {{0, false}, {4, false}, {0, true}};
constexpr int SECTION_COUNT = static_cast<int>(std::size(SECTIONS));

// The bars [first, first + count) of a line written with "|" between its bars.
std::string BarsOf(std::string_view line, int first, int count) {
    std::string bars;
    int bar = 0;
    size_t start = 0;
    while (start <= line.size()) {
        const size_t end = std::min(line.find('|', start), line.size());
        if (bar >= first && bar < first + count) {
            bars += std::string(line.substr(start, end - start));
            bars += " | ";
        }
        ++bar;
        start = end + 1;
    }
    return bars;
}

// The theme's chords of the section, bar by bar.
std::vector<std::string_view> ChordsOf(const std::vector<std::string_view>& theme,
                                       const Section& section) {
    return {theme.begin() + section.firstBar, theme.begin() + section.firstBar + BARS};
}

// A section's buffer: the bars, then the tail that rings on into the next section.
StereoBuffer Finish(Score& score, float echoFeedback, float echoMix, float echoDampingHz) {
    StereoBuffer& out = score.Buffer();
    out.AddEcho(score.StepFrames() * 3.0 / SAMPLE_RATE, echoFeedback, echoMix, echoDampingHz);
    out.BlockDc();
    out.FadeOutEnd(TAIL_SECONDS / 2);
    return std::move(out);
}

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
StereoBuffer Menu(const Section& section, int bpm) {
    Score score(bpm, BARS, TAIL_SECONDS);
    const std::vector<std::string_view> chords =
        ChordsOf({"C4 E4 G4", "A3 C4 E4", "F3 A3 C4", "G3 B3 D4", "C4 E4 G4", "E3 G3 B3",
                  "F3 A3 C4", "G3 B3 D4"},
                 section);
    Instrument pad;
    pad.wave = Waveform::Saw;
    pad.unison = 2;
    pad.detuneCents = 12.0f;
    pad.cutoffHz = section.breakdown ? 1100.0f : 800.0f;
    pad.envelope = {0.4f, 0.8f, 0.7f, 0.6f};
    PlayPad(score, pad, chords, section.breakdown ? 0.22f : 0.16f);

    Instrument bell;
    bell.fmRatio = 2.0f;
    bell.fmIndex = 2.2f;
    bell.fmDecaySeconds = 0.25f;
    bell.envelope = {0.004f, 0.35f, 0.25f, 0.25f};
    if (section.breakdown) {
        // The chords broken into slow bells, an octave up.
        for (int bar = 0; bar < BARS; ++bar) {
            const std::vector<int> tones = ParseChord(chords[bar]);
            for (int i = 0; i < 4; ++i)
                score.Play(bell, bar * STEPS_PER_BAR + i * 4, 3,
                           static_cast<float>(tones[i % tones.size()] + 12), 0.35f,
                           i % 2 == 0 ? -0.3f : 0.3f);
        }
    } else {
        score.PlayLine(bell,
                       BarsOf("E5 . G5 . A5 G5 E5 . | C5 . E5 . D5 C5 A4 . | A4 . C5 . F5 . E5 D5 "
                              "| D5 . . . B4 . - - | E5 . G5 . C6 . B5 A5 | G5 . E5 . B4 . E5 G5 "
                              "| A5 . G5 F5 E5 . C5 . | D5 . . . . . - -",
                              section.firstBar, BARS),
                       2, 0.5f, 0.15f);
    }

    Instrument bass;
    bass.wave = Waveform::Triangle;
    bass.cutoffHz = 700.0f;
    bass.envelope = {0.01f, 0.25f, 0.6f, 0.08f};
    for (int bar = 0; bar < BARS; ++bar) {
        const float root = static_cast<float>(Root(chords[bar]) - 12);
        const int start = bar * STEPS_PER_BAR;
        score.Play(bass, start, 6, root, 0.7f);
        if (!section.breakdown) {
            score.Play(bass, start + 8, 4, root + 7.0f, 0.55f);
            score.Play(bass, start + 12, 3, root + 12.0f, 0.45f);
        }
    }

    StereoBuffer& out = score.Buffer();
    for (int step = 0; step < score.Steps(); ++step) {
        const int frame = score.FrameOf(step);
        const int beat = step % STEPS_PER_BAR;
        if (beat == 0 || (beat == 8 && !section.breakdown)) {
            Kick(out, frame, 0.45f);
        }
        if (beat == 12 && !section.breakdown) {
            Snare(out, frame, 0.12f, HitSeed(0, step));
        }
        if (step % 4 == 2) {
            HiHat(out, frame, 0.1f, HitSeed(0, step), false);
        }
    }
    return Finish(score, 0.35f, 0.22f, 3000.0f);
}

// Tense but playful: a bouncing bass and a running arpeggio in A minor under a square-wave lead.
StereoBuffer Enemy(const Section& section, int bpm) {
    Score score(bpm, BARS, TAIL_SECONDS);
    const std::vector<std::string_view> chords =
        ChordsOf({"A3 C4 E4", "F3 A3 C4", "G3 B3 D4", "E3 G#3 B3", "A3 C4 E4", "F3 A3 C4",
                  "D3 F3 A3", "E3 G#3 B3"},
                 section);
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
            const float accent = section.breakdown ? 0.4f : 0.32f;
            score.Play(pluck, bar * STEPS_PER_BAR + i, 1, midi, i % 4 == 0 ? accent : 0.22f,
                       i % 2 == 0 ? -0.35f : 0.35f);
        }
    }

    if (!section.breakdown) {
        Instrument lead;
        lead.wave = Waveform::Square;
        lead.unison = 2;
        lead.detuneCents = 10.0f;
        lead.cutoffHz = 2200.0f;
        lead.cutoffSweepHz = 1500.0f;
        lead.envelope = {0.008f, 0.15f, 0.7f, 0.08f};
        score.PlayLine(lead,
                       BarsOf("A4 . C5 . E5 . D5 C5 | C5 . A4 . - - F4 A4 | B4 . D5 . G5 . F5 D5 "
                              "| E5 . . . G#4 . B4 . | A5 . G5 . E5 . C5 D5 | E5 . C5 . A4 . C5 . "
                              "| D5 . F5 . A5 . G5 F5 | E5 . D5 . B4 . G#4 .",
                              section.firstBar, BARS),
                       2, 0.4f, 0.1f);
    }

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
        if (beat == 0 || (!section.breakdown && (beat == 8 || beat == 10))) {
            Kick(out, frame, 0.7f);
        }
        if (beat == 4 || beat == 12) {
            Snare(out, frame, section.breakdown ? 0.25f : 0.4f, HitSeed(1, step));
        }
        if (step % 2 == 0) {
            HiHat(out, frame, beat == 14 ? 0.16f : 0.11f, HitSeed(1, step), beat == 14);
        }
    }
    return Finish(score, 0.3f, 0.18f, 3500.0f);
}

// Darker and driving: a sixteenth-note saw bass in D minor, four to the floor, a low pad and a
// minor lead that leans on the flat second.
StereoBuffer Boss(const Section& section, int bpm) {
    Score score(bpm, BARS, TAIL_SECONDS);
    const std::vector<std::string_view> chords =
        ChordsOf({"D3 F3 A3", "Bb2 D3 F3", "G2 Bb2 D3", "A2 C#3 E3", "D3 F3 A3", "Eb3 G3 Bb3",
                  "G2 Bb2 D3", "A2 C#3 E3"},
                 section);
    Instrument pad;
    pad.wave = Waveform::Saw;
    pad.unison = 2;
    pad.detuneCents = 16.0f;
    pad.cutoffHz = section.breakdown ? 900.0f : 650.0f;
    pad.envelope = {0.3f, 0.8f, 0.8f, 0.4f};
    PlayPad(score, pad, chords, section.breakdown ? 0.26f : 0.2f);

    if (!section.breakdown) {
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
                       BarsOf("D5 . A4 . D5 E5 F5 . | F5 . E5 . D5 . . . | G5 . F5 . D5 . Bb4 . "
                              "| A4 . . . C#5 . E5 . | D5 . A4 . D5 E5 F5 . | G5 . F5 . Eb5 . D5 "
                              ". | D5 . Bb4 . G4 . Bb4 D5 | C#5 . . . E5 . C#5 .",
                              section.firstBar, BARS),
                       2, 0.32f, -0.1f);
    }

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
        if (beat % 4 == 0 && !(section.breakdown && beat % 8 != 0)) {
            Kick(out, frame, 0.85f);
        }
        if (beat == 4 || beat == 12) {
            Snare(out, frame, 0.5f, HitSeed(2, step));
        }
        // A snare run into the next section.
        if (step >= score.Steps() - 4) {
            Snare(out, frame, 0.25f, HitSeed(2, step + 1000));
        }
        HiHat(out, frame, step % 2 == 1 ? 0.12f : 0.07f, HitSeed(2, step), false, 0.3f);
    }
    return Finish(score, 0.28f, 0.15f, 2500.0f);
}

struct TuneRecipe {
    std::string_view name;
    int beatsPerMinute;
    StereoBuffer (*section)(const Section&, int bpm);
    std::vector<int> order;  // indices into SECTIONS
};

const std::vector<TuneRecipe>& Tunes() {
    // Theme, theme again, the breakdown, then the theme: 71 s, 76 s and 69 s before the top.
    static const std::vector<TuneRecipe> tunes = {
        {"Menu", 108, Menu, {0, 1, 0, 1, 2, 2, 0, 1}},
        {"Enemy", 126, Enemy, {0, 1, 0, 1, 2, 2, 0, 1, 0, 1}},
        {"Boss", 140, Boss, {0, 1, 0, 1, 2, 2, 0, 1, 0, 1}},
    };
    return tunes;
}

const TuneRecipe* RecipeOf(std::string_view name) {
    for (const TuneRecipe& recipe : Tunes()) {
        if (recipe.name == name)
            return &recipe;
    }
    return nullptr;
}

}  // namespace

Tune TuneShape(std::string_view name) {
    const TuneRecipe* recipe = RecipeOf(name);
    if (recipe == nullptr)
        return {};
    Tune tune;
    tune.order = recipe->order;
    const Score score(recipe->beatsPerMinute, BARS);
    tune.sections.assign(SECTION_COUNT, {{}, score.Steps() * score.StepFrames()});
    return tune;
}

Tune MakeTune(std::string_view name) {
    if (const TuneRecipe* found = RecipeOf(name)) {
        const TuneRecipe& recipe = *found;
        // One section's mix at a time, kept at its own full level; then all are brought down by
        // one gain for the whole tune, so that the breakdown stays quieter than the theme.
        Tune tune;
        tune.order = recipe.order;
        std::vector<float> levels;  // each section's loudest sample
        std::vector<double> energies;
        float peak = 0;
        for (const Section& section : SECTIONS) {
            const StereoBuffer mix = recipe.section(section, recipe.beatsPerMinute);
            const int body = mix.Frames() - SecondsToFrames(TAIL_SECONDS);
            levels.push_back(mix.Peak());
            energies.push_back(mix.Energy(body));
            peak = std::max(peak, levels.back());
            tune.sections.push_back({mix.ToPcm(1.0f), body});
        }
        double energy = 0;
        double frames = 0;
        for (int index : recipe.order) {
            energy += energies[index];
            frames += tune.sections[index].bodyFrames;
        }
        const float gain =
            LoudnessGain(std::sqrt(energy / std::max(frames, 1.0)), peak, MUSIC_RMS, MUSIC_PEAK);
        for (size_t i = 0; i < tune.sections.size(); ++i) {
            const float scale = gain * levels[i];  // at most MUSIC_PEAK: only ever quieter
            for (int16_t& sample : tune.sections[i].samples)
                sample = static_cast<int16_t>(std::lround(sample * scale));
        }
        return tune;
    }
    return {};
}

std::vector<int16_t> MakeMusic(std::string_view name) {
    const Tune tune = MakeTune(name);
    if (tune.order.empty())
        return {};
    // The arrangement once through, each tail laid over the section after it; the last one's
    // over the first, where the tune starts again.
    size_t frames = 0;
    for (int index : tune.order)
        frames += tune.sections[index].bodyFrames;
    std::vector<int32_t> mix(frames * CHANNELS, 0);
    size_t at = 0;
    for (int index : tune.order) {
        const TuneSection& section = tune.sections[index];
        for (size_t i = 0; i < section.samples.size(); ++i)
            mix[(at * CHANNELS + i) % mix.size()] += section.samples[i];
        at += section.bodyFrames;
    }
    std::vector<int16_t> pcm(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::clamp(mix[i], -32768, 32767));
    return pcm;
}

}  // namespace hexaflip::synth
