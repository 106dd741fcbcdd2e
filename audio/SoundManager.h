#pragma once

#include <string>

#include "engine/AudioSource.h"
#include "engine/Singleton.h"

namespace hexaflip {

// Plays the background music and the short effects by name, honouring the player's two switches
// in the saved record. One manager lives for the whole run; a copy that a later scene brings
// destroys itself.
class SoundManager : public engine::Singleton<SoundManager> {
  public:
    // The music in use now; ChangeMusic replaces it by one of the three tunes below.
    engine::AudioSource* MusicSource = nullptr;
    engine::AudioSource* MenuMusic = nullptr;
    engine::AudioSource* EnemyMusic = nullptr;
    engine::AudioSource* BossMusic = nullptr;
    engine::AudioSource* SelectSound = nullptr;
    engine::AudioSource* MoveSound = nullptr;
    engine::AudioSource* JumpSound = nullptr;
    engine::AudioSource* HitSound = nullptr;
    engine::AudioSource* WinSound = nullptr;
    engine::AudioSource* LoseSound = nullptr;
    engine::AudioSource* DrawSound = nullptr;

    void Awake() override;
    void Start() override;

    // "Select", "Move", "Jump", "Hit", "Win", "Lose" or "Draw", compared exactly.
    void Playsound(const std::string& soundName);
    // "Menu", "Enemy" or "Boss"; any other name only applies the music switch.
    void ChangeMusic(const std::string& music);
    void StopMusic();
    void ToggleBackgroundMusic();
};

}  // namespace hexaflip
