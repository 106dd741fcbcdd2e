/*
 * Flips one saved sound setting and draws the switch from the record, never from a copy, so
 * switches that share a setting agree.
 */
#include "kit/SoundSwitch.h"

#include "audio/SoundManager.h"
#include "session/GameManager.h"

namespace hexaflip {

namespace {

bool& SettingIn(GameState& record, SoundSwitch::Setting setting) {
    return setting == SoundSwitch::Setting::Music ? record.Music : record.SoundFx;
}

}  // namespace

void SoundSwitch::Start() {
    SetButtonState();
}

void SoundSwitch::Toggle() {
    GameState* record = GameManager::SavedRecord();
    if (record == nullptr)
        return;
    // A reference into the record: flipping it changes the saved setting itself.
    bool& on = SettingIn(*record, setting);
    on = !on;
    SetButtonState();
    SoundManager* sound = SoundManager::instance;
    // The setting and picture have already changed, so the switch works without a sound manager
    // too.
    if (sound == nullptr)
        return;
    if (setting == Setting::Music)
        sound->ToggleBackgroundMusic();
    else
        sound->Playsound(Sound::Select);  // heard only when effects have just been switched on
}

void SoundSwitch::SetButtonState() {
    GameState* record = GameManager::SavedRecord();
    if (Picture == nullptr || record == nullptr)
        return;
    Picture->sprite = ButtonSprite[SettingIn(*record, setting) ? 0 : 1];
}

}  // namespace hexaflip
