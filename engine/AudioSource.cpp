#include "engine/AudioSource.h"

#include "engine/Engine.h"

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
    AudioDevice* device = Device();
    if (!device || (clip == 0 && sequence.empty()))
        return;
    if (channel_ >= 0 && device->IsPlaying(channel_))
        device->Stop(channel_);
    channel_ = sequence.empty() ? device->Play(clip, loop, volume)
                                : device->PlaySequence(sequence, loop, volume);
}

void AudioSource::Stop() {
    AudioDevice* device = Device();
    if (device && channel_ >= 0 && device->IsPlaying(channel_))
        device->Stop(channel_);
    channel_ = -1;
}

bool AudioSource::isPlaying() const {
    AudioDevice* device = Device();
    return device && channel_ >= 0 && device->IsPlaying(channel_);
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
