#pragma once

// The settings: music and sound volume (under the two switches), the pace of the computer's
// moves, full screen and reduced motion. Opened from the start screen and the pause dialog; the
// choices live in the saved record and are written with it.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {
class Transform;
namespace ui {
class Label;
}
}  // namespace engine

namespace hexaflip {

namespace kit {
struct Kit;
class PressLook;
}  // namespace kit

class GameState;

class SettingsPanel : public engine::Component {
  public:
    static constexpr float VOLUME_STEP = 0.1f;

    // What a row shows of the record: its value in words and, for a switch, whether it is on
    // (its control is lit then).
    struct Shown {
        engine::ui::Label* value = nullptr;
        std::string (*text)(const GameState&) = nullptr;
        kit::PressLook* look = nullptr;
        bool (*on)(const GameState&) = nullptr;
    };
    std::vector<Shown> Rows;

    // After every change of the frame (F11 among them).
    void LateUpdate() override;

    // The changes the controls make to the record; each applies itself at once.
    static void ChangeMusicVolume(GameState& state, int steps);
    static void ChangeSoundVolume(GameState& state, int steps);
    static void ToggleComputerSpeed(GameState& state);
    static void ToggleFullScreen(GameState& state);
    static void ToggleReducedMotion(GameState& state);
    // The next of the shipped languages, after them the system's again (an empty choice).
    static void NextLanguage(GameState& state);
    // Speaks the record's language: on the start screen at once, by building the scene anew;
    // in a game from the next start screen on, so that the game goes on undisturbed.
    static void ApplyLanguage();
    // Brings the window and the sound in line with the record: at start-up and after a change.
    static void Apply(const GameState& state);

    // "70%", "Normal" or "Fast", "On" or "Off", "System" or the language's own name.
    static std::string PercentText(float volume);
    static std::string SpeedText(bool fast);
    static std::string OnOffText(bool on);
    static std::string LanguageText(const std::string& language);
};

// Builds the settings dialog, inactive, under the canvas.
engine::GameObject* BuildSettingsPanel(const kit::Kit& kit, engine::Transform* canvas);

}  // namespace hexaflip
