#pragma once

// Plays one sound through the backend's audio device. The object's name is the sound's name.
// Without an audio device everything is silent and nothing fails.

#include <string>

#include "engine/Component.h"
#include "engine/platform/Backend.h"

namespace engine {

class AudioSource : public Component {
  public:
    SoundId clip = 0;
    bool loop = false;
    float volume = 1;
    bool playOnAwake = false;  // plays whenever the object becomes active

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
