/*
 * Flips the sound-effects flag in the saved record, redraws the button from it, then asks the
 * sound manager for a short effect.
 */
#include "audio/SoundButton.h"

#include "audio/SoundManager.h"
#include "progress/GameManager.h"

namespace hexaflip {

void SoundButton::Start() {
    SetButtonState();
}

void SoundButton::ToggleSound() {
    GameState* record = GameManager::SavedRecord();
    if (record == nullptr)
        return;
    // Playsound checks this flag, so flipping it after that call would sound on switching off
    // instead.
    record->SoundFx = !record->SoundFx;
    SetButtonState();
    // Heard only when effects have just been switched on.
    if (SoundManager::instance != nullptr)
        SoundManager::instance->Playsound("Select");
}

void SoundButton::SetButtonState() {
    const GameState* record = GameManager::SavedRecord();
    if (SoundImage == nullptr || record == nullptr)
        return;
    SoundImage->sprite = ButtonSprite[record->SoundFx ? 0 : 1];
}

}  // namespace hexaflip
