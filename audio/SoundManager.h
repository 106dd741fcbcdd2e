#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Singleton.h"

namespace hexaflip {

// The sound effects and the tunes, and the names by which the game's parts ask for them.
enum class Sound { Select, Move, Jump, Hit, Win, Lose, Draw };
enum class Music { Menu, Enemy, Boss };

inline constexpr std::array<std::pair<std::string_view, Sound>, 7> SOUND_NAMES = {{
    {"Select", Sound::Select},
    {"Move", Sound::Move},
    {"Jump", Sound::Jump},
    {"Hit", Sound::Hit},
    {"Win", Sound::Win},
    {"Lose", Sound::Lose},
    {"Draw", Sound::Draw},
}};
inline constexpr std::array<std::pair<std::string_view, Music>, 3> MUSIC_NAMES = {{
    {"Menu", Music::Menu},
    {"Enemy", Music::Enemy},
    {"Boss", Music::Boss},
}};

// The sound or tune of that name, compared exactly; none for any other name.
std::optional<Sound> SoundNamed(std::string_view name);
std::optional<Music> MusicNamed(std::string_view name);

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

    void Playsound(Sound sound);
    // By name (SOUND_NAMES); any other name plays nothing.
    void Playsound(const std::string& soundName);
    void ChangeMusic(Music music);
    // By name (MUSIC_NAMES); any other name only applies the music switch.
    void ChangeMusic(const std::string& music);
    void StopMusic();
    void ToggleBackgroundMusic();
    // The player's volumes, from 0 to 1, over each source's own level; a playing tune starts
    // again at the new volume.
    void SetVolumes(float music, float sound);

  private:
    engine::AudioSource* SourceOf(Sound sound) const;
    engine::AudioSource* SourceOf(Music music) const;
    void SwitchMusicTo(engine::AudioSource* chosen);

    // Each source's own level, as the scene set it, before the player's volume.
    std::vector<std::pair<engine::AudioSource*, float>> ownVolumes;
};

}  // namespace hexaflip
