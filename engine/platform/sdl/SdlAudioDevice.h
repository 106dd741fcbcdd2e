#pragma once

// Sound through SDL2_mixer. Without an audio device (a server, CI) the device stays closed and
// every call is a silent no-op: a game must run the same with or without sound.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/platform/Backend.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioDevice final : public AudioDevice {
  public:
    // Opens the default device when `open` is true; stays silent when that fails.
    explicit SdlAudioDevice(bool open);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool Available() const override { return open_; }
    SoundId LoadSound(const std::string& path) override;
    SoundId CreateSound(const std::vector<int16_t>& samples, int sampleRate, int channels) override;
    void DestroySound(SoundId sound) override;
    ChannelId Play(SoundId sound, bool loop, float volume) override;
    // Mixed by the mixer's music hook, so that the parts join on the very sample.
    ChannelId PlaySequence(const std::vector<SequencePart>& parts, bool loop,
                           float volume) override;
    void Stop(ChannelId channel) override;
    bool IsPlaying(ChannelId channel) const override;

  private:
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        std::vector<uint8_t> samples;  // owned here for chunks made from memory
        int sourceRate = 0;            // of the samples it was made from
    };
    struct Sequence;
    // The mixer's music hook: runs on the audio thread, with the mixer's lock held.
    static void MixSequence(void* sequence, uint8_t* stream, int bytes);
    void StopSequence();

    SoundId Keep(Sound sound);
    // A mixer channel is reused once its sound ends; a ChannelId carries the play count of its
    // channel so that a stale id never stops or reports someone else's sound.
    int MixerChannel(ChannelId channel) const;

    bool open_ = false;
    bool subsystemStarted_ = false;
    int deviceRate_ = 0;
    uint16_t deviceFormat_ = 0;
    int deviceChannels_ = 0;
    std::map<SoundId, Sound> sounds_;
    SoundId nextSound_ = 1;
    std::vector<uint32_t> plays_;         // per mixer channel: how often it was started
    std::unique_ptr<Sequence> sequence_;  // the one playing, read by the hook
    ChannelId sequenceChannel_ = -1;
    ChannelId nextSequenceChannel_ = SEQUENCE_CHANNELS;
    // Sequences' ids lie above every mixer channel's.
    static constexpr ChannelId SEQUENCE_CHANNELS = 1 << 30;
};

}  // namespace engine
