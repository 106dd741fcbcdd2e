#include "scenes/GameSounds.h"

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "synth/SynthFormat.h"
#include "synth/Synthesizer.h"

namespace hexaflip {

namespace {

using Samples = std::vector<int16_t>;

const Samples& Synthesised(std::string_view name, bool music) {
    // Keyed by kind too: no effect shares a name with a tune today, but nothing forbids it.
    static std::map<std::pair<bool, std::string>, Samples> made;
    auto key = std::make_pair(music, std::string(name));
    auto it = made.find(key);
    if (it == made.end())
        it = made.emplace(key, music ? synth::MakeMusic(name) : synth::MakeSound(name)).first;
    return it->second;
}

engine::SoundId Make(std::string_view name, bool music) {
    engine::Engine* engine = engine::Engine::current();
    if (engine == nullptr)
        return 0;
    engine::AudioDevice& audio = engine->backend().Audio();
    if (!audio.Available())
        return 0;
    const Samples& samples = Synthesised(name, music);
    if (samples.empty())
        return 0;
    return audio.CreateSound(samples, synth::SAMPLE_RATE, synth::CHANNELS);
}

}  // namespace

engine::SoundId MakeGameSound(std::string_view name) {
    return Make(name, false);
}

engine::SoundId MakeGameMusic(std::string_view name) {
    return Make(name, true);
}

}  // namespace hexaflip
