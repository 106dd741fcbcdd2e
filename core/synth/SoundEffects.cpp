// The game's short effects. Each is a few voices in a buffer a little longer than the sound, so
// that its echo has room to die away before the fade at the end.
#include <functional>
#include <map>
#include <utility>

#include "synth/Drums.h"
#include "synth/Instrument.h"
#include "synth/Synthesizer.h"

namespace hexaflip::synth {

namespace {

// Every effect at one loudness (RMS over its length, of full scale), as far as its peaks allow;
// the game plays the tunes at half their level, a few decibels under the effects.
constexpr float EFFECT_RMS = 0.1f;
constexpr float EFFECT_PEAK = 0.9f;

Note At(double seconds, double gateSeconds, float midi, float velocity = 1.0f, float pan = 0.0f) {
    Note note;
    note.startFrame = SecondsToFrames(seconds);
    note.gateFrames = SecondsToFrames(gateSeconds);
    note.midi = midi;
    note.velocity = velocity;
    note.pan = pan;
    return note;
}

// A small glassy bell: an FM pair with a bright start that mellows quickly.
Instrument Bell() {
    Instrument bell;
    bell.fmRatio = 3.5f;
    bell.fmIndex = 2.4f;
    bell.fmDecaySeconds = 0.07f;
    bell.envelope = {0.002f, 0.12f, 0.0f, 0.06f};
    return bell;
}

// A drop of water: a sine that glides up an octave onto its pitch and is gone.
Instrument Bubble() {
    Instrument bubble;
    bubble.wave = Waveform::Sine;
    bubble.pitchSweepCents = -1200.0f;
    bubble.pitchSweepSeconds = 0.025f;
    bubble.envelope = {0.003f, 0.05f, 0.0f, 0.04f};
    return bubble;
}

// A soft brass: detuned saws behind a filter that opens at each note's start.
Instrument Brass() {
    Instrument brass;
    brass.wave = Waveform::Saw;
    brass.unison = 3;
    brass.detuneCents = 14.0f;
    brass.cutoffHz = 1400.0f;
    brass.cutoffSweepHz = 2600.0f;
    brass.cutoffSweepSeconds = 0.12f;
    brass.envelope = {0.012f, 0.2f, 0.75f, 0.12f};
    return brass;
}

// A mellow electric-piano tone for the quieter results.
Instrument Keys() {
    Instrument keys;
    keys.fmRatio = 1.0f;
    keys.fmIndex = 1.6f;
    keys.fmDecaySeconds = 0.4f;
    keys.envelope = {0.008f, 0.6f, 0.35f, 0.35f};
    return keys;
}

Instrument SoftPad() {
    Instrument pad;
    pad.wave = Waveform::Triangle;
    pad.unison = 3;
    pad.detuneCents = 10.0f;
    pad.cutoffHz = 900.0f;
    pad.envelope = {0.25f, 0.5f, 0.8f, 0.5f};
    pad.gain = 0.5f;
    return pad;
}

StereoBuffer Finish(StereoBuffer buffer, double echoDelay, float feedback, float mix) {
    if (mix > 0.0f) {
        buffer.AddEcho(echoDelay, feedback, mix, 3500.0f);
    }
    buffer.BlockDc();
    buffer.FadeOutEnd(0.03);
    return buffer;
}

// Picking a piece, or pressing a button: a soft bell pluck over a warm octave below.
StereoBuffer Select() {
    StereoBuffer out(SecondsToFrames(0.45), false);
    Instrument pluck = Bell();
    pluck.fmIndex = 1.5f;
    pluck.fmDecaySeconds = 0.05f;
    PlayNote(out, pluck, At(0.0, 0.18, 83.0f, 0.8f));
    Instrument body = Bell();
    body.fmRatio = 2.0f;
    body.fmIndex = 0.8f;
    PlayNote(out, body, At(0.0, 0.2, 71.0f, 0.5f));
    return Finish(std::move(out), 0.09, 0.25f, 0.25f);
}

// A piece clones: two quick bubbles, the second a little higher.
StereoBuffer Move() {
    StereoBuffer out(SecondsToFrames(0.38), false);
    PlayNote(out, Bubble(), At(0.0, 0.05, 74.0f, 1.0f, -0.2f));
    PlayNote(out, Bubble(), At(0.065, 0.05, 81.0f, 0.7f, 0.2f));
    return Finish(std::move(out), 0.07, 0.2f, 0.2f);
}

// A piece jumps: a rising whoosh through the air and a pop where it lands.
StereoBuffer Jump() {
    StereoBuffer out(SecondsToFrames(0.55), false);
    Whoosh(out, 0, SecondsToFrames(0.24), 350.0f, 3200.0f, 1.6f, 0x51A7u);
    Instrument pop = Bubble();
    pop.pitchSweepCents = -1500.0f;
    PlayNote(out, pop, At(0.2, 0.06, 79.0f, 1.0f, 0.4f));
    Instrument thud = Bubble();
    thud.pitchSweepCents = 700.0f;  // falls onto its pitch: a soft landing
    thud.pitchSweepSeconds = 0.03f;
    PlayNote(out, thud, At(0.2, 0.05, 55.0f, 0.6f, 0.3f));
    return Finish(std::move(out), 0.08, 0.2f, 0.2f);
}

// A piece changes sides: a light knock, then a sparkle running up.
StereoBuffer Hit() {
    StereoBuffer out(SecondsToFrames(0.55), false);
    Instrument knock = Bubble();
    knock.pitchSweepCents = 1200.0f;
    knock.pitchSweepSeconds = 0.02f;
    PlayNote(out, knock, At(0.0, 0.04, 62.0f, 0.8f));
    const float sparkle[] = {84.0f, 88.0f, 91.0f, 96.0f};  // C6 E6 G6 C7
    for (int i = 0; i < 4; ++i) {
        PlayNote(out, Bell(), At(0.03 + 0.045 * i, 0.08, sparkle[i], 0.45f, -0.4f + 0.27f * i));
    }
    return Finish(std::move(out), 0.11, 0.3f, 0.3f);
}

// The player wins: a brass fanfare up the major chord, a held chord and a bell sparkle on top.
StereoBuffer Win() {
    StereoBuffer out(SecondsToFrames(2.4), false);
    const Instrument brass = Brass();
    PlayNote(out, brass, At(0.00, 0.10, 67.0f, 0.7f, -0.2f));  // G4
    PlayNote(out, brass, At(0.13, 0.10, 72.0f, 0.75f, 0.2f));  // C5
    PlayNote(out, brass, At(0.26, 0.10, 76.0f, 0.8f, -0.2f));  // E5
    PlayNote(out, brass, At(0.39, 0.22, 79.0f, 0.85f, 0.2f));  // G5
    PlayNote(out, brass, At(0.65, 0.09, 76.0f, 0.75f));        // E5
    for (float midi : {72.0f, 76.0f, 79.0f, 84.0f}) {          // C major, held
        PlayNote(out, brass, At(0.78, 0.85, midi, 0.6f, (midi - 78.0f) / 12.0f));
    }
    Instrument bass = Brass();
    bass.unison = 1;
    bass.cutoffHz = 500.0f;
    PlayNote(out, bass, At(0.0, 0.6, 48.0f, 0.8f));    // C3
    PlayNote(out, bass, At(0.78, 0.85, 36.0f, 0.9f));  // C2
    Kick(out, SecondsToFrames(0.78), 0.9f);
    const float sparkle[] = {84.0f, 88.0f, 91.0f, 96.0f};
    for (int i = 0; i < 4; ++i) {
        PlayNote(out, Bell(), At(0.8 + 0.07 * i, 0.1, sparkle[i], 0.3f, -0.5f + 0.33f * i));
    }
    return Finish(std::move(out), 0.16, 0.3f, 0.25f);
}

// The player loses: a gentle motif sinking through C minor onto a soft chord.
StereoBuffer Lose() {
    StereoBuffer out(SecondsToFrames(2.6), false);
    const Instrument keys = Keys();
    PlayNote(out, keys, At(0.00, 0.25, 67.0f, 0.8f, 0.15f));   // G4
    PlayNote(out, keys, At(0.32, 0.25, 65.0f, 0.75f, -0.1f));  // F4
    PlayNote(out, keys, At(0.64, 0.25, 63.0f, 0.7f, 0.1f));    // Eb4
    PlayNote(out, keys, At(0.96, 0.8, 60.0f, 0.7f));           // C4
    const Instrument pad = SoftPad();
    for (float midi : {48.0f, 55.0f, 63.0f}) {  // C3 G3 Eb4
        PlayNote(out, pad, At(0.9, 0.9, midi, 0.7f, (midi - 55.0f) / 20.0f));
    }
    return Finish(std::move(out), 0.2, 0.3f, 0.25f);
}

// Neither side wins: the same note twice, settling on an open, unresolved chord.
StereoBuffer Draw() {
    StereoBuffer out(SecondsToFrames(1.9), false);
    const Instrument keys = Keys();
    PlayNote(out, keys, At(0.0, 0.15, 72.0f, 0.7f, -0.3f));  // C5
    PlayNote(out, keys, At(0.22, 0.15, 72.0f, 0.7f, 0.3f));  // C5
    for (float midi : {60.0f, 65.0f, 67.0f}) {               // C4 F4 G4: suspended
        PlayNote(out, keys, At(0.48, 0.6, midi, 0.5f, (midi - 64.0f) / 10.0f));
    }
    PlayNote(out, SoftPad(), At(0.44, 0.7, 48.0f, 0.8f));  // C3
    return Finish(std::move(out), 0.18, 0.25f, 0.2f);
}

}  // namespace

std::vector<int16_t> MakeSound(std::string_view name) {
    static const std::map<std::string_view, std::function<StereoBuffer()>> EFFECTS = {
        {"Select", Select}, {"Move", Move}, {"Jump", Jump}, {"Hit", Hit},
        {"Win", Win},       {"Lose", Lose}, {"Draw", Draw}};
    const auto effect = EFFECTS.find(name);
    if (effect == EFFECTS.end()) {
        return {};
    }
    const StereoBuffer sound = effect->second();
    const double rms = std::sqrt(sound.Energy(sound.Frames()) / sound.Frames());
    return sound.ToPcmScaled(LoudnessGain(rms, sound.Peak(), EFFECT_RMS, EFFECT_PEAK));
}

}  // namespace hexaflip::synth
