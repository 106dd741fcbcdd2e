/*
 * Plays a clip or a sequence on one device channel, whose number is kept so that a later play or
 * stop can end it. A sequence from makeSequence takes three steps: Prepare starts it on a worker,
 * TakeMade collects it and uploads its samples on the game thread, and PlayNow plays it. Play
 * tries all three at once; while the worker is still busy, playWhenMade_ leaves the last two to
 * Update.
 */
#include "engine/AudioSource.h"

#include <chrono>
#include <set>

#include "engine/Engine.h"
#include "engine/Worker.h"

namespace engine {

namespace {
AudioDevice* Device() {
    Engine* e = Engine::current();
    if (!e)
        return nullptr;
    AudioDevice& device = e->backend().Audio();
    return device.Available() ? &device : nullptr;
}
}  // namespace

SoundId AudioSource::CreateClip(const std::vector<int16_t>& samples, int sampleRate, int channels) {
    AudioDevice* device = Device();
    return device ? device->CreateSound(samples, sampleRate, channels) : 0;
}

SoundId AudioSource::LoadClip(const std::string& path) {
    AudioDevice* device = Device();
    return device ? device->LoadSound(path) : 0;
}

void AudioSource::Play() {
    if (sequence.empty() && makeSequence && Device()) {
        Prepare();
        playWhenMade_ = true;
        if (!TakeMade())
            return;
        playWhenMade_ = false;
    }
    PlayNow();
}

void AudioSource::PlayNow() {
    AudioDevice* device = Device();
    if (!device || (clip == 0 && sequence.empty()))
        return;
    if (channel_ >= 0 && device->IsPlaying(channel_))
        device->Stop(channel_);
    channel_ = sequence.empty() ? device->Play(clip, loop, volume)
                                : device->PlaySequence(sequence, loop, volume);
}

void AudioSource::Stop() {
    playWhenMade_ = false;
    AudioDevice* device = Device();
    if (device && channel_ >= 0 && device->IsPlaying(channel_))
        device->Stop(channel_);
    channel_ = -1;
}

bool AudioSource::isPlaying() const {
    if (playWhenMade_)
        return true;
    AudioDevice* device = Device();
    return device && channel_ >= 0 && device->IsPlaying(channel_);
}

void AudioSource::Prepare() {
    // Wanting the sequence again cancels an earlier Unload, so a job still running is reused and
    // its result kept.
    unloadWhenMade_ = false;
    if (!sequence.empty() || !makeSequence || making_.valid() || !Device())
        return;
    making_ = OnWorker(makeSequence);
}

bool AudioSource::TakeMade() {
    // Waiting zero seconds only asks whether the worker is done, so the game thread does not
    // block. The get() below leaves the future invalid, which lets Prepare start a new job after
    // an Unload.
    if (!making_.valid() || making_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    const SequenceUpload upload = making_.get();
    // Dropped before the upload step runs, so its samples do not reach the device.
    if (unloadWhenMade_ || !Device()) {
        unloadWhenMade_ = false;
        return false;
    }
    sequence = upload ? upload() : std::vector<SequencePart>{};
    clip = sequence.empty() ? 0 : sequence.front().sound;
    return !sequence.empty();
}

void AudioSource::Unload() {
    Stop();
    if (!makeSequence)
        return;
    if (making_.valid())
        unloadWhenMade_ = true;
    AudioDevice* device = Device();
    // Parts may share a sound, and each sound is freed once: parts with sounds 3, 5, 3 free 3 and
    // 5.
    std::set<SoundId> freed;
    for (const SequencePart& part : sequence) {
        if (device && freed.insert(part.sound).second)
            device->DestroySound(part.sound);
    }
    sequence.clear();
    clip = 0;
}

void AudioSource::Update() {
    if (TakeMade() && playWhenMade_) {
        playWhenMade_ = false;
        PlayNow();
    }
}

const std::string& AudioSource::soundName() const {
    return gameObject->name;
}

void AudioSource::OnEnable() {
    if (playOnAwake)
        Play();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
