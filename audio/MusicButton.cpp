/*
 * Flips the music flag in the saved record, redraws the button from it, then has the sound manager
 * start or stop the tune.
 */
#include "audio/MusicButton.h"

#include "audio/SoundManager.h"
#include "progress/GameManager.h"

namespace hexaflip {

void MusicButton::Start() {
    SetButtonState();
}

void MusicButton::ToggleMusic() {
    GameState* record = GameManager::SavedRecord();
    if (record == nullptr)
        return;
    record->Music = !record->Music;
    SetButtonState();
    // The manager reads the flag back from the record, so the flip must come first.
    if (SoundManager::instance != nullptr)
        SoundManager::instance->ToggleBackgroundMusic();
}

void MusicButton::SetButtonState() {
    const GameState* record = GameManager::SavedRecord();
    if (MusicImage == nullptr || record == nullptr)
        return;
    MusicImage->sprite = ButtonSprite[record->Music ? 0 : 1];
}

}  // namespace hexaflip
