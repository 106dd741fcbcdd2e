#include "scenes/GameSounds.h"

#include <algorithm>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Worker.h"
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

// Each section is held once by the device, however often the arrangement comes back to it.
std::vector<engine::SequencePart> Upload(engine::AudioDevice& audio, const synth::Tune& tune,
                                         bool audible) {
    std::vector<engine::SequencePart> sections;
    for (const synth::TuneSection& section : tune.sections) {
        const engine::SoundId sound = audio.CreateSound(audible ? section.samples : SILENCE,
                                                        synth::SAMPLE_RATE, synth::CHANNELS);
        if (sound == 0) {
            for (const engine::SequencePart& made : sections)
                audio.DestroySound(made.sound);
            return {};
        }
        sections.push_back({sound, section.bodyFrames});
    }
    std::vector<engine::SequencePart> played;
    for (int index : tune.order)
        played.push_back(sections[index]);
    return played;
}

using TuneFuture = std::shared_future<std::shared_ptr<const synth::Tune>>;

// Tunes begun by PrepareGameMusic, until a maker takes them over.
std::map<std::string, TuneFuture, std::less<>>& PreparedTunes() {
    static std::map<std::string, TuneFuture, std::less<>> prepared;
    return prepared;
}

struct PreparedSlot {
    std::mutex lock;
    TuneFuture tune;
};

std::shared_ptr<const synth::Tune> SynthesisedTune(const std::string& name) {
    return std::make_shared<const synth::Tune>(synth::MakeTune(name));
}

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
    const bool audible = audio->PlaysSound();
    return Upload(*audio, audible ? synth::MakeTune(name) : synth::TuneShape(name), audible);
}

void PrepareGameMusic(std::string_view name) {
    engine::AudioDevice* audio = OpenDevice();
    if (audio == nullptr || !audio->PlaysSound() || PreparedTunes().contains(name))
        return;
    // Without threads the tune is made when it is wanted: made now it would stall this frame.
    if constexpr (engine::HAS_WORKER_THREADS)
        PreparedTunes()[std::string(name)] =
            engine::OnWorker([tuneName = std::string(name)] { return SynthesisedTune(tuneName); });
}

std::function<engine::AudioSource::SequenceUpload()> GameMusicMaker(std::string_view name) {
    engine::AudioDevice* audio = OpenDevice();
    if (audio == nullptr || !audio->PlaysSound())
        return {};
    // Taken by the first make alone, so that the prepared samples are not held past it.
    auto prepared = std::make_shared<PreparedSlot>();
    if (auto found = PreparedTunes().find(name); found != PreparedTunes().end()) {
        prepared->tune = found->second;
        PreparedTunes().erase(found);
    }
    // Runs on the worker; what it returns runs on the game thread, where the device is.
    return [tuneName = std::string(name), prepared]() -> engine::AudioSource::SequenceUpload {
        TuneFuture begun;
        {
            const std::lock_guard<std::mutex> taking(prepared->lock);
            begun = std::exchange(prepared->tune, {});
        }
        std::shared_ptr<const synth::Tune> tune =
            begun.valid() ? begun.get() : SynthesisedTune(tuneName);
        begun = {};
        return [tune] {
            engine::AudioDevice* device = OpenDevice();
            return device ? Upload(*device, *tune, true) : std::vector<engine::SequencePart>{};
        };
    };
}

}  // namespace hexaflip
