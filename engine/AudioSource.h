#pragma once

// Plays one sound through the backend's audio device. The object's name is the sound's name.
// Without an audio device everything is silent and nothing fails.

#include <cstdint>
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

    // A clip made by code (interleaved 16-bit samples); 0 without an audio device.
    static SoundId CreateClip(const std::vector<int16_t>& samples, int sampleRate, int channels);
    // A sound file by its full path; 0 when it cannot be read. Resources::LoadSound finds one
    // in the asset folder.
    static SoundId LoadClip(const std::string& path);

    // Playing again restarts the sound from its beginning.
    void Play();
    void Stop();
    bool isPlaying() const;
    const std::string& soundName() const;

    void OnEnable() override;
    void OnDestroy() override;

  private:
    ChannelId channel_ = -1;
};

}  // namespace engine
