#include "screens/SettingsPanel.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "audio/SoundManager.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "kit/DialogControls.h"
#include "kit/Kit.h"
#include "screens/ManagerCall.h"
#include "session/GameManager.h"

namespace hexaflip {

namespace {

using engine::Vector2;

// Acts on the saved record, when there is one.
std::function<void()> OnRecord(void (*change)(GameState&)) {
    return [change] {
        if (GameState* state = GameManager::SavedRecord())
            change(*state);
        if (SoundManager::instance)
            SoundManager::instance->Playsound(Sound::Select);
    };
}

void SetText(engine::ui::Label* label, const std::string& text) {
    if (label)
        label->text = text;
}

constexpr float ROW_HEIGHT = 150;
constexpr float FIRST_ROW = -150;

// A row: its caption on the left, its value and controls on the right.
engine::ui::Label* Row(engine::Transform* card, int row, const std::string& name,
                       const std::string& caption) {
    const float y = FIRST_ROW - row * ROW_HEIGHT;
    kit::Text(name + "Caption", card, kit::TOP_LEFT, {50, y}, {380, 110}, caption, kit::BODY_SIZE,
              kit::TEXT_WHITE, engine::ui::TextAlignment::MiddleLeft);
    return kit::Text(name + "Value", card, kit::TOP_RIGHT, {-150, y}, {200, 110}, "",
                     kit::BODY_SIZE, kit::TITLE_GOLD);
}

void StepButtons(const kit::Kit& kit, engine::Transform* card, int row, const std::string& name,
                 void (*down)(GameState&), void (*up)(GameState&)) {
    const float y = FIRST_ROW - row * ROW_HEIGHT - 5;
    kit::MakeRoundButton(kit, card, kit::TOP_RIGHT, {-370, y}, 100, name + "Down",
                         kit::Icon::ArrowLeft, kit::Style::Neutral, OnRecord(down));
    kit::MakeRoundButton(kit, card, kit::TOP_RIGHT, {-40, y}, 100, name + "Up",
                         kit::Icon::ArrowRight, kit::Style::Neutral, OnRecord(up));
}

void ToggleButton(const kit::Kit& kit, engine::Transform* card, int row, const std::string& name,
                  void (*toggle)(GameState&)) {
    const float y = FIRST_ROW - row * ROW_HEIGHT - 5;
    kit::MakeRoundButton(kit, card, kit::TOP_RIGHT, {-40, y}, 100, name + "Toggle",
                         kit::Icon::Check, kit::Style::Neutral, OnRecord(toggle));
}

float Stepped(float volume, int steps) {
    // Whole tenths, so that ten steps down always reach silence.
    const float tenths = std::round(volume / SettingsPanel::VOLUME_STEP) + steps;
    return std::clamp(tenths * SettingsPanel::VOLUME_STEP, 0.0f, 1.0f);
}

}  // namespace

std::string SettingsPanel::PercentText(float volume) {
    return std::to_string(static_cast<int>(std::lround(volume * 100))) + "%";
}

std::string SettingsPanel::SpeedText(bool fast) {
    return fast ? "Fast" : "Normal";
}

std::string SettingsPanel::OnOffText(bool on) {
    return on ? "On" : "Off";
}

void SettingsPanel::ChangeMusicVolume(GameState& state, int steps) {
    state.MusicVolume = Stepped(state.MusicVolume, steps);
    Apply(state);
}

void SettingsPanel::ChangeSoundVolume(GameState& state, int steps) {
    state.SoundVolume = Stepped(state.SoundVolume, steps);
    Apply(state);
}

void SettingsPanel::ToggleComputerSpeed(GameState& state) {
    state.FastComputer = !state.FastComputer;
}

void SettingsPanel::ToggleFullScreen(GameState& state) {
    state.FullScreen = !state.FullScreen;
    Apply(state);
}

void SettingsPanel::ToggleReducedMotion(GameState& state) {
    state.ReducedMotion = !state.ReducedMotion;
}

void SettingsPanel::Apply(const GameState& state) {
    if (SoundManager::instance)
        SoundManager::instance->SetVolumes(state.MusicVolume, state.SoundVolume);
    engine::Engine* running = engine::Engine::current();
    if (running && running->backend().IsFullscreen() != state.FullScreen)
        running->backend().ToggleFullscreen();
}

void SettingsPanel::Update() {
    const GameState* state = GameManager::SavedRecord();
    if (!state)
        return;
    SetText(MusicVolume, PercentText(state->MusicVolume));
    SetText(SoundVolume, PercentText(state->SoundVolume));
    SetText(ComputerSpeed, SpeedText(state->FastComputer));
    SetText(FullScreen, OnOffText(state->FullScreen));
    SetText(ReducedMotion, OnOffText(state->ReducedMotion));
}

engine::GameObject* BuildSettingsPanel(const kit::Kit& kit, engine::Transform* canvas) {
    kit::Dialog dialog = kit::MakeDialog(kit, "DialogSettings", canvas, "Settings", {900, 1160});
    engine::Transform* card = dialog.card;
    auto* panel = dialog.panel->gameObject->AddComponent<SettingsPanel>();
    panel->MusicVolume = Row(card, 0, "MusicVolume", "Music volume");
    StepButtons(
        kit, card, 0, "MusicVolume", [](GameState& s) { SettingsPanel::ChangeMusicVolume(s, -1); },
        [](GameState& s) { SettingsPanel::ChangeMusicVolume(s, 1); });
    panel->SoundVolume = Row(card, 1, "SoundVolume", "Sound volume");
    StepButtons(
        kit, card, 1, "SoundVolume", [](GameState& s) { SettingsPanel::ChangeSoundVolume(s, -1); },
        [](GameState& s) { SettingsPanel::ChangeSoundVolume(s, 1); });
    panel->ComputerSpeed = Row(card, 2, "ComputerSpeed", "Computer");
    ToggleButton(kit, card, 2, "ComputerSpeed", &SettingsPanel::ToggleComputerSpeed);
    panel->FullScreen = Row(card, 3, "FullScreen", "Full screen");
    ToggleButton(kit, card, 3, "FullScreen", &SettingsPanel::ToggleFullScreen);
    panel->ReducedMotion = Row(card, 4, "ReducedMotion", "Reduced motion");
    ToggleButton(kit, card, 4, "ReducedMotion", &SettingsPanel::ToggleReducedMotion);

    auto* done = kit::MakeButton(kit, card, kit::BOTTOM_CENTER, {0, 60}, {720, 150}, "SettingsDone",
                                 "Done", kit::Icon::Check, kit::Style::Main,
                                 CallManager(&GamePlayManager::HideSettings));
    auto* keys = dialog.panel->gameObject->AddComponent<kit::DialogControls>();
    keys->Main = keys->Back = done;
    return dialog.panel->gameObject;
}

}  // namespace hexaflip
