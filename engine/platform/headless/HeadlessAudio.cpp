/*
 * Keeps the books of an audio device in plain containers. Sounds and channels get rising ids, and
 * the calls are logged in public lists that can be read afterwards. Whether a channel plays is
 * only its presence in playing_, so a sound ends through Stop or FinishSounds and never by time
 * passing.
 */
#include "engine/platform/headless/HeadlessAudio.h"

#include <filesystem>

namespace engine {

SoundId HeadlessAudio::LoadSound(const std::string& path) {
    if (!available || !std::filesystem::is_regular_file(path))
        return 0;
    // A path loaded before gives its earlier id; the file is only checked to exist, not decoded.
    auto it = loaded_.find(path);
    if (it != loaded_.end())
        return it->second;
    SoundId id = nextSound_++;
    loaded_[path] = id;
    return id;
}

SoundId HeadlessAudio::CreateSound(const std::vector<int16_t>& made, int sampleRate, int channels) {
    if (!available || made.empty() || sampleRate <= 0 || channels <= 0)
        return 0;
    if (playsSound)
        samples[nextSound_] = made;
    return nextSound_++;
}

void HeadlessAudio::DestroySound(SoundId sound) {
    // Ids from nextSound_ up were never given out and are not logged.
    if (sound == 0 || sound >= nextSound_)
        return;
    destroyed.push_back(sound);
    samples.erase(sound);
}

ChannelId HeadlessAudio::Play(SoundId sound, bool loop, float volume) {
    if (!available || sound == 0)
        return -1;
    ChannelId channel = nextChannel_++;
    plays.push_back({sound, channel, loop, volume});
    playing_[channel] = loop;
    return channel;
}

ChannelId HeadlessAudio::PlaySequence(const std::vector<SequencePart>& parts, bool loop,
                                      float volume) {
    if (!available || parts.empty())
        return -1;
    sequences.push_back(parts);
    // The sequence is logged even when its first part has sound 0 and Play answers -1.
    return Play(parts.front().sound, loop, volume);
}

void HeadlessAudio::Stop(ChannelId channel) {
    if (channel < 0)
        return;
    // Logged even if the channel has already ended.
    stops.push_back(channel);
    playing_.erase(channel);
}

bool HeadlessAudio::IsPlaying(ChannelId channel) const {
    return playing_.count(channel) > 0;
}

SoundId HeadlessAudio::SoundFor(const std::string& path) const {
    auto it = loaded_.find(path);
    return it == loaded_.end() ? 0 : it->second;
}

void HeadlessAudio::FinishSounds() {
    std::erase_if(playing_, [](const auto& entry) { return !entry.second; });
}

}  // namespace engine
