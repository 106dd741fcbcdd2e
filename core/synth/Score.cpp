/*
 * Turns beats, note names and chord text into notes rendered on a sixteenth-note grid. Step
 * positions become frame offsets, and the play methods pass these to the synthesizer, which is
 * given the score's one shared buffer. Lines and chords go through the same tokenizer and note
 * parser, and a bad name in either throws.
 */
#include "synth/Score.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "synth/SynthFormat.h"

namespace hexaflip::synth {

namespace {

constexpr int STEPS_PER_BAR = 16;

// The views point into `text`, so its characters must outlive the result. Runs of spaces yield no
// empty tokens.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    size_t position = 0;
    while (position < text.size()) {
        const size_t start = text.find_first_not_of(' ', position);
        if (start == std::string_view::npos) {
            break;
        }
        const size_t end = std::min(text.find(' ', start), text.size());
        tokens.push_back(text.substr(start, end - start));
        position = end;
    }
    return tokens;
}

}  // namespace

// The step is rounded to whole frames once, and all else is a multiple of it. The buffer's size is
// computed from the first two members, so they must stay declared before it.
Score::Score(int beatsPerMinute, int bars, double tailSeconds)
    : steps_(bars * STEPS_PER_BAR),
      stepFrames_(static_cast<int>(std::lround(SAMPLE_RATE * 60.0 / beatsPerMinute / 4.0))),
      buffer_(steps_ * stepFrames_ + SecondsToFrames(tailSeconds), tailSeconds <= 0) {}

// Also converts lengths; fractions work, so 1.5 steps of 100 frames give 150.
int Score::FrameOf(double step) const {
    return static_cast<int>(std::lround(step * stepFrames_));
}

void Score::Play(const Instrument& instrument, double step, double lengthSteps, float midi,
                 float velocity, float pan) {
    Note note;
    note.startFrame = FrameOf(step);
    note.gateFrames = FrameOf(lengthSteps);
    note.midi = midi;
    note.velocity = velocity;
    note.pan = pan;
    PlayNote(buffer_, instrument, note);
}

void Score::PlayChord(const Instrument& instrument, double step, double lengthSteps,
                      const std::vector<int>& midis, float velocity, float pan) {
    Note note;
    note.startFrame = FrameOf(step);
    note.gateFrames = FrameOf(lengthSteps);
    note.midi = static_cast<float>(midis.front());
    note.velocity = velocity;
    note.pan = pan;
    // Qualified because the plain name would find this member instead of the free function.
    // `midis` must not be empty, since front() is read above.
    synth::PlayChord(buffer_, instrument, note, std::vector<float>(midis.begin(), midis.end()));
}

void Score::PlayLine(const Instrument& instrument, std::string_view line, int stepsPerToken,
                     float velocity, float pan, float transpose) {
    constexpr int NONE = -1;
    int step = 0;
    int held = NONE;
    int heldStart = 0;
    // A note's length is known only when the next note, rest or line end arrives. With two steps
    // per token, "C5 . E5" plays C5 at step 0 for 4 steps.
    auto finish = [&] {
        if (held != NONE) {
            Play(instrument, heldStart, step - heldStart, static_cast<float>(held) + transpose,
                 velocity, pan);
            held = NONE;
        }
    };
    for (std::string_view token : Tokens(line)) {
        // Bars take no time, so a held note carries on across them.
        if (token == "|") {
            continue;
        }
        if (token != ".") {
            finish();
            if (token != "-") {
                const auto midi = ParseNoteName(token);
                if (!midi) {
                    // The tunes are written in code: a bad name is a programming error.
                    throw std::invalid_argument("bad note name '" + std::string(token) + "'");
                }
                held = *midi;
                heldStart = step;
            }
        }
        step += stepsPerToken;
    }
    finish();
}

std::optional<int> ParseNoteName(std::string_view name) {
    static constexpr int SEMITONES[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        return std::nullopt;
    }
    int semitone = SEMITONES[name[0] - 'A'];
    size_t position = 1;
    if (name[position] == '#') {
        ++semitone;
        ++position;
    } else if (name[position] == 'b') {
        --semitone;
        ++position;
    }
    // Exactly one octave digit must remain; the length test comes first, so "C#" never reads past
    // its end.
    if (position + 1 != name.size() || name[position] < '0' || name[position] > '9') {
        return std::nullopt;
    }
    const int octave = name[position] - '0';
    // "Bb2" gives 12 * 3 + 10 = 46.
    return 12 * (octave + 1) + semitone;
}

std::vector<int> ParseChord(std::string_view names) {
    std::vector<int> notes;
    for (std::string_view token : Tokens(names)) {
        if (auto midi = ParseNoteName(token)) {
            notes.push_back(*midi);
        } else {
            throw std::invalid_argument("bad note name '" + std::string(token) + "'");
        }
    }
    return notes;
}

}  // namespace hexaflip::synth
