#include "audio/SoundManager.h"

#include "engine/GameObject.h"
#include "progress/GameManager.h"

namespace hexaflip {

namespace {

// Before a record is loaded (or in a scene tried on its own) the switches count as off.
bool MusicSwitchOn() {
    const GameState* record = GameManager::SavedRecord();
    return record != nullptr && record->Music;
}

bool EffectsSwitchOn() {
    const GameState* record = GameManager::SavedRecord();
    return record != nullptr && record->SoundFx;
}

}  // namespace

void SoundManager::Awake() {
    if (!ClaimInstance())
        return;
    engine::DontDestroyOnLoad(gameObject);
}

void SoundManager::Start() {
    if (instance == this)
        ToggleBackgroundMusic();
}

void SoundManager::Playsound(const std::string& soundName) {
    if (!EffectsSwitchOn())
        return;
    engine::AudioSource* source = nullptr;
    if (soundName == "Select")
        source = SelectSound;
    else if (soundName == "Move")
        source = MoveSound;
    else if (soundName == "Jump")
        source = JumpSound;
    else if (soundName == "Hit")
        source = HitSound;
    else if (soundName == "Win")
        source = WinSound;
    else if (soundName == "Lose")
        source = LoseSound;
    else if (soundName == "Draw")
        source = DrawSound;
    if (source != nullptr)
        source->Play();
}

void SoundManager::ChangeMusic(const std::string& music) {
    engine::AudioSource* chosen = nullptr;
    if (music == "Menu")
        chosen = MenuMusic;
    else if (music == "Enemy")
        chosen = EnemyMusic;
    else if (music == "Boss")
        chosen = BossMusic;
    if (chosen != nullptr) {
        if (MusicSource == nullptr) {
            MusicSource = chosen;
        } else if (MusicSource->gameObject->name != chosen->gameObject->name) {
            // Told apart by name: a source of the same name counts as the one already in use.
            MusicSource->Stop();
            MusicSource = chosen;
        }
    }
    ToggleBackgroundMusic();
}

void SoundManager::StopMusic() {
    if (MusicSource != nullptr)
        MusicSource->Stop();
}

void SoundManager::ToggleBackgroundMusic() {
    if (MusicSource == nullptr)
        return;
    if (MusicSwitchOn())
        MusicSource->Play();
    else
        MusicSource->Stop();
}

}  // namespace hexaflip
