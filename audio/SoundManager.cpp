/*
 * Plays sound effects and keeps one background tune selected in MusicSource. Both look up the
 * player's switches in the saved record at the moment of a call. An effect is dropped when its
 * switch is off, while a change of music first selects the source and then lets
 * ToggleBackgroundMusic play or stop it. After the music switch changes, ToggleBackgroundMusic has
 * to be called for the change to be heard.
 */
#include "audio/SoundManager.h"

#include "engine/GameObject.h"
#include "session/GameManager.h"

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

// Searches in order, so the first entry wins if a name occurs twice; an unknown name gives an
// empty result.
template <class Value, size_t N>
std::optional<Value> Named(const std::array<std::pair<std::string_view, Value>, N>& names,
                           std::string_view name) {
    for (const auto& [known, value] : names) {
        if (known == name)
            return value;
    }
    return std::nullopt;
}

}  // namespace

void SoundManager::Awake() {
    if (!ClaimInstance())
        return;
    engine::DontDestroyOnLoad(gameObject);
}

void SoundManager::Start() {
    // A manager that did not become the instance must not start a second tune.
    if (instance == this)
        ToggleBackgroundMusic();
}

std::optional<Sound> SoundNamed(std::string_view name) {
    return Named(SOUND_NAMES, name);
}

std::optional<Music> MusicNamed(std::string_view name) {
    return Named(MUSIC_NAMES, name);
}

// Without a default case the compiler can warn when a new enumerator is not handled.
engine::AudioSource* SoundManager::SourceOf(Sound sound) const {
    switch (sound) {
        case Sound::Select:
            return SelectSound;
        case Sound::Move:
            return MoveSound;
        case Sound::Jump:
            return JumpSound;
        case Sound::Hit:
            return HitSound;
        case Sound::Win:
            return WinSound;
        case Sound::Lose:
            return LoseSound;
        case Sound::Draw:
            return DrawSound;
    }
    return nullptr;
}

engine::AudioSource* SoundManager::SourceOf(Music music) const {
    switch (music) {
        case Music::Menu:
            return MenuMusic;
        case Music::Enemy:
            return EnemyMusic;
        case Music::Boss:
            return BossMusic;
    }
    return nullptr;
}

void SoundManager::Playsound(Sound sound) {
    if (!EffectsSwitchOn())
        return;
    if (engine::AudioSource* source = SourceOf(sound))
        source->Play();
}

void SoundManager::Playsound(const std::string& soundName) {
    if (const std::optional<Sound> sound = SoundNamed(soundName))
        Playsound(*sound);
}

void SoundManager::ChangeMusic(Music music) {
    SwitchMusicTo(SourceOf(music));
    ToggleBackgroundMusic();
}

// An unknown name keeps the current tune, yet the music switch is still applied to it.
void SoundManager::ChangeMusic(const std::string& music) {
    if (const std::optional<Music> named = MusicNamed(music))
        SwitchMusicTo(SourceOf(*named));
    ToggleBackgroundMusic();
}

// Only selects. Callers follow it with ToggleBackgroundMusic, which starts the tune. Null leaves
// the current choice alone.
void SoundManager::SwitchMusicTo(engine::AudioSource* chosen) {
    if (chosen == nullptr)
        return;
    if (MusicSource == nullptr) {
        MusicSource = chosen;
    } else if (MusicSource->gameObject->name != chosen->gameObject->name) {
        // Told apart by name: a source of the same name counts as the one already in use. The
        // tune left is made again when it is next wanted: one tune is held at a time.
        MusicSource->Unload();
        MusicSource = chosen;
    }
}

void SoundManager::SetVolumes(float music, float sound) {
    // The volumes found on the first call stay the base for later ones, so scaling does not add
    // up: 0.8 at 0.5 gives 0.4 however often it is repeated.
    if (ownVolumes.empty()) {
        for (engine::AudioSource* source :
             {MenuMusic, EnemyMusic, BossMusic, SelectSound, MoveSound, JumpSound, HitSound,
              WinSound, LoseSound, DrawSound}) {
            if (source)
                ownVolumes.emplace_back(source, source->volume);
        }
    }
    for (auto [source, own] : ownVolumes) {
        const bool isMusic = source == MenuMusic || source == EnemyMusic || source == BossMusic;
        source->volume = own * (isMusic ? music : sound);
    }
    // Only a tune already playing is started again, so changing volumes does not turn stopped
    // music on.
    if (MusicSource && MusicSource->isPlaying())
        MusicSource->Play();
}

void SoundManager::StopMusic() {
    // The tune stays selected, so ToggleBackgroundMusic can start it again.
    if (MusicSource != nullptr)
        MusicSource->Stop();
}

// Flips nothing itself: it brings playback in line with the saved switch, so the record must be
// updated first.
void SoundManager::ToggleBackgroundMusic() {
    if (MusicSource == nullptr)
        return;
    if (MusicSwitchOn())
        MusicSource->Play();
    else
        MusicSource->Stop();
}

}  // namespace hexaflip
