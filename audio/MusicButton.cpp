#include "audio/MusicButton.h"

#include "audio/SoundManager.h"
#include "progress/GameManager.h"

namespace hexaflip {

namespace {

GameState* SavedRecord() {
    if (GameManager::instance == nullptr || !GameManager::instance->GameState)
        return nullptr;
    return &*GameManager::instance->GameState;
}

}  // namespace

void MusicButton::Start() {
    SetButtonState();
}

void MusicButton::ToggleMusic() {
    GameState* record = SavedRecord();
    if (record == nullptr)
        return;
    record->Music = !record->Music;
    SetButtonState();
    if (SoundManager::instance != nullptr)
        SoundManager::instance->ToggleBackgroundMusic();
}

void MusicButton::SetButtonState() {
    const GameState* record = SavedRecord();
    if (MusicImage == nullptr || record == nullptr)
        return;
    MusicImage->sprite = ButtonSprite[record->Music ? 0 : 1];
}

}  // namespace hexaflip
