#pragma once

// Plays one sound through the backend's audio device. The object's name is the sound's name.
// Without an audio device everything is silent and nothing fails.

#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/platform/Backend.h"

namespace engine {

class AudioSource : public Component {
  public:
    SoundId clip = 0;
    // When set, played instead of `clip`: its parts one after another (see SequencePart).
    std::vector<SequencePart> sequence;
    bool loop = false;
    float volume = 1;
    bool playOnAwake = false;  // plays whenever the object becomes active

    // A sequence too long to make on the game thread (a tune): `makeSequence` runs on a worker
    // thread when the sequence is first wanted and returns the step that hands its samples to
    // the device, which runs on the game thread. A Play before it is ready plays it once it is.
    using SequenceUpload = std::function<std::vector<SequencePart>()>;
    std::function<SequenceUpload()> makeSequence;

    // A clip made by code (interleaved 16-bit samples); 0 without an audio device.
    static SoundId CreateClip(const std::vector<int16_t>& samples, int sampleRate, int channels);
    // A sound file by its full path; 0 when it cannot be read. Resources::LoadSound finds one
    // in the asset folder.
    static SoundId LoadClip(const std::string& path);

    // Playing again restarts the sound from its beginning.
    void Play();
    void Stop();
    // Also while a sequence asked to play is still being made.
    bool isPlaying() const;
    const std::string& soundName() const;
    // Starts making the sequence ahead of its first play.
    void Prepare();
    // Gives the device's memory back: stops, and frees a sequence that `makeSequence` can make
    // again when it is next wanted.
    void Unload();

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void PlayNow();
    // Hands over the made sequence once the worker has it; true when it did.
    bool TakeMade();

    ChannelId channel_ = -1;
    std::future<SequenceUpload> making_;
    bool playWhenMade_ = false;
    bool unloadWhenMade_ = false;  // unloaded while it was being made
};

}  // namespace engine
