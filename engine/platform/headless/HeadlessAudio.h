#pragma once

// An audio device that plays nothing and remembers what it was asked to do.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Backend.h"

namespace engine {

class HeadlessAudio : public AudioDevice {
  public:
    struct Play {
        SoundId sound;
        ChannelId channel;
        bool loop;
        float volume;
    };

    bool available = true;
    // As a device that sounds its samples: they are made for it, and kept here by sound.
    bool playsSound = false;
    std::map<SoundId, std::vector<int16_t>> samples;
    std::vector<SoundId> destroyed;
    std::vector<Play> plays;
    std::vector<std::vector<SequencePart>> sequences;  // each one played, in order
    std::vector<ChannelId> stops;

    bool Available() const override { return available; }
    bool PlaysSound() const override { return available && playsSound; }
    SoundId LoadSound(const std::string& path) override;
    SoundId CreateSound(const std::vector<int16_t>& made, int sampleRate, int channels) override;
    void DestroySound(SoundId sound) override;
    ChannelId Play(SoundId sound, bool loop, float volume) override;
    // Remembered as a play of its first part, and whole in `sequences`.
    ChannelId PlaySequence(const std::vector<SequencePart>& parts, bool loop,
                           float volume) override;
    void Stop(ChannelId channel) override;
    bool IsPlaying(ChannelId channel) const override;

    // The sound loaded from `path`, or 0.
    SoundId SoundFor(const std::string& path) const;
    // Ends every playing channel that does not loop, as if the sounds had finished.
    void FinishSounds();

  private:
    SoundId nextSound_ = 1;
    ChannelId nextChannel_ = 0;
    std::map<std::string, SoundId> loaded_;
    std::map<ChannelId, bool> playing_;  // channel -> loops
};

}  // namespace engine
