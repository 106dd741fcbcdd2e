#include "scenes/GameSounds.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "synth/SynthFormat.h"
#include "synth/Synthesizer.h"

namespace hexaflip {

namespace {

engine::AudioDevice* OpenDevice() {
    engine::Engine* engine = engine::Engine::current();
    if (engine == nullptr)
        return nullptr;
    engine::AudioDevice& audio = engine->backend().Audio();
    return audio.Available() ? &audio : nullptr;
}

// What a device that sounds nothing is given in place of samples.
const std::vector<int16_t> SILENCE(synth::CHANNELS, 0);

}  // namespace

engine::SoundId MakeGameSound(std::string_view name) {
    engine::AudioDevice* audio = OpenDevice();
    if (audio == nullptr)
        return 0;
    const bool known = std::find(synth::SOUND_NAMES.begin(), synth::SOUND_NAMES.end(), name) !=
                       synth::SOUND_NAMES.end();  // emscripten's library has no ranges::find
    if (!audio->PlaysSound())
        return known ? audio->CreateSound(SILENCE, synth::SAMPLE_RATE, synth::CHANNELS) : 0;
    const std::vector<int16_t> samples = synth::MakeSound(name);
    return samples.empty() ? 0 : audio->CreateSound(samples, synth::SAMPLE_RATE, synth::CHANNELS);
}

std::vector<engine::SequencePart> MakeGameMusic(std::string_view name) {
    engine::AudioDevice* audio = OpenDevice();
    if (audio == nullptr)
        return {};
    // Each section is held once by the device, however often the arrangement comes back to it.
    const bool audible = audio->PlaysSound();
    const synth::Tune tune = audible ? synth::MakeTune(name) : synth::TuneShape(name);
    std::vector<engine::SequencePart> sections;
    for (const synth::TuneSection& section : tune.sections) {
        const engine::SoundId sound = audio->CreateSound(audible ? section.samples : SILENCE,
                                                         synth::SAMPLE_RATE, synth::CHANNELS);
        if (sound == 0)
            return {};
        sections.push_back({sound, section.bodyFrames});
    }
    std::vector<engine::SequencePart> played;
    for (int index : tune.order)
        played.push_back(sections[index]);
    return played;
}

}  // namespace hexaflip
