/*
 * Builds the settings dialog from a table of rows and keeps it in step with the saved record. A
 * press goes through OnRecord to the row's change function, which writes the new value into the
 * record; volume and full screen changes then go on to the sound and the window through Apply. A
 * press does not touch the labels: LateUpdate reads the record again and refreshes whatever
 * BuildRow has entered in Rows.
 */
#include "screens/SettingsPanel.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "audio/SoundManager.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "kit/DialogControls.h"
#include "kit/Kit.h"
#include "kit/OrientationLayout.h"
#include "kit/PressLook.h"
#include "screens/GamePlayManager.h"
#include "screens/ManagerCall.h"
#include "session/GameManager.h"
#include "session/LanguageChoice.h"
#include "session/SceneNames.h"
#include "text/Languages.h"
#include "text/Translation.h"

namespace hexaflip {

namespace {

using engine::Vector2;

// Acts on the saved record, when there is one.
std::function<void()> OnRecord(void (*change)(GameState&)) {
    // Captures just the function pointer and looks the record up at each press, so the control
    // holds no pointer to a record that may be absent or replaced. The click comes after the
    // change and so is played with a sound volume just set.
    return [change] {
        if (GameState* state = GameManager::SavedRecord())
            change(*state);
        if (SoundManager::instance)
            SoundManager::instance->Playsound(Sound::Select);
    };
}

float Stepped(float volume, int steps) {
    // Whole tenths, so that ten steps down always reach silence.
    const float tenths = std::round(volume / SettingsPanel::VOLUME_STEP) + steps;
    // Rounding first brings an off-step value back onto the scale: 0.68 stepped down gives 7 - 1 =
    // 6 tenths, so 0.6. The clamp holds the ends, where a step up from 1.0 would give 1.1.
    return std::clamp(tenths * SettingsPanel::VOLUME_STEP, 0.0f, 1.0f);
}

}  // namespace

std::string SettingsPanel::PercentText(float volume) {
    // Rounds to the nearest percent, because a tenth held as a float can lie just under its true
    // value and cutting it off could show one percent too little.
    return std::to_string(static_cast<int>(std::lround(volume * 100))) + "%";
}

std::string SettingsPanel::SpeedText(bool fast) {
    return fast ? text::Tr("Fast") : text::Tr("Normal");
}

std::string SettingsPanel::OnOffText(bool on) {
    return on ? text::Tr("On") : text::Tr("Off");
}

std::string SettingsPanel::LanguageText(const std::string& language) {
    // TRANSLATORS: the language setting when the game follows the system's language.
    return language.empty() ? text::Tr("System") : text::LanguageName(language);
}

void SettingsPanel::ChangeMusicVolume(GameState& state, int steps) {
    state.MusicVolume = Stepped(state.MusicVolume, steps);
    Apply(state);
}

void SettingsPanel::ChangeSoundVolume(GameState& state, int steps) {
    state.SoundVolume = Stepped(state.SoundVolume, steps);
    Apply(state);
}

// Needs no Apply, which reads just the volumes and the full screen flag.
void SettingsPanel::ToggleComputerSpeed(GameState& state) {
    state.FastComputer = !state.FastComputer;
}

void SettingsPanel::ToggleFullScreen(GameState& state) {
    // The record changes first; Apply then finds the window different from it and switches the
    // window.
    state.FullScreen = !state.FullScreen;
    Apply(state);
}

void SettingsPanel::ToggleReducedMotion(GameState& state) {
    state.ReducedMotion = !state.ReducedMotion;
}

void SettingsPanel::NextLanguage(GameState& state) {
    const auto languages = text::Languages();
    auto current =
        std::find_if(languages.begin(), languages.end(),
                     [&state](const text::Language& l) { return state.Language == l.code; });
    // A choice not found in the list, as the empty one for the system, starts again at the first
    // language, so the list must not be empty. With two languages A and B the presses run from
    // empty to A, B and back to empty.
    if (current == languages.end())
        state.Language = languages.front().code;
    else
        state.Language = ++current == languages.end() ? "" : current->code;
}

void SettingsPanel::ApplyLanguage() {
    // The player's choice now outranks the command line's for the rest of the run.
    LanguageChoice::CommandLine.clear();
    // Loading the scene during a game would throw the running game away, so it is done just while
    // the start panel is open.
    const GamePlayManager* play = GamePlayManager::instance;
    if (play && play->StartPanel && play->StartPanel->activeSelf())
        engine::SceneManager::LoadScene(GAME_SCENE);
}

void SettingsPanel::Apply(const GameState& state) {
    if (SoundManager::instance)
        SoundManager::instance->SetVolumes(state.MusicVolume, state.SoundVolume);
    // The backend offers a toggle and no setter, so the current state is compared first; calling
    // Apply again with an unchanged record leaves the window alone. With no engine running, this
    // part is skipped.
    engine::Engine* running = engine::Engine::current();
    if (running && running->backend().IsFullscreen() != state.FullScreen)
        running->backend().ToggleFullscreen();
}

void SettingsPanel::LateUpdate() {
    const GameState* state = GameManager::SavedRecord();
    if (!state)
        return;
    for (const Shown& row : Rows) {
        if (row.value && row.text)
            row.value->text = row.text(*state);
        // Setting FaceColor is enough, as PressLook copies it to the face image in its own
        // LateUpdate. Stepped rows have no look and the language row has no `on`, so their colours
        // stay as built.
        if (row.look && row.on)
            row.look->FaceColor =
                kit::StyleColor(row.on(*state) ? kit::Style::Main : kit::Style::Neutral);
    }
}

namespace {

// One line of the dialog: a caption, and on the right either a value between a step down and a
// step up, or a switch that shows its value and changes it when pressed. A new setting is one
// more entry in the table of BuildSettingsPanel; the card grows with it.
struct Row {
    const char* name;
    const char* caption;
    // Plain function pointers, so the table's lambdas must not capture anything.
    std::string (*text)(const GameState&);
    void (*down)(GameState&) = nullptr;  // with `up`, a stepped value
    void (*up)(GameState&) = nullptr;
    void (*toggle)(GameState&) = nullptr;  // else a switch
    bool (*on)(const GameState&) = nullptr;
};

constexpr Vector2 ROW_SIZE{800, 120};
constexpr float ROW_HEIGHT = 150;
constexpr float FIRST_ROW = 150;  // below the title ribbon
constexpr float MARGIN = 50;
constexpr float COLUMN_GAP = 100;
constexpr float STEP = 100;         // a step button's diameter
constexpr float VALUE_WIDTH = 130;  // between the step buttons
// Two buttons of 100, the value of 130 and a gap of 10 on either side of it make 350.
constexpr float CONTROLS_WIDTH = 2 * STEP + VALUE_WIDTH + 20;
constexpr float DONE_ROOM = 250;  // the Done button and its margins

// Six rows in one column need 150 + 900 + 250 = 1300; three rows, as in landscape, need 850.
float CardHeight(int rows) {
    return FIRST_ROW + rows * ROW_HEIGHT + DONE_ROOM;
}

// Adds the row's controls to the dialog and what they show to `panel`; returns the row.
engine::ui::RectTransform* BuildRow(const kit::Kit& kit, engine::Transform* parent, const Row& row,
                                    float y, SettingsPanel& panel) {
    using kit::MIDDLE_LEFT;
    using kit::MIDDLE_RIGHT;
    const std::string name = row.name;
    engine::ui::RectTransform* rowBox =
        kit::Box(name + "Row", parent, kit::TOP_CENTER, {0, y}, ROW_SIZE);
    engine::Transform* box = rowBox->transform;
    kit::Text(name + "Caption", box, MIDDLE_LEFT, {0, 0},
              {ROW_SIZE.x - CONTROLS_WIDTH - 10, ROW_SIZE.y}, text::Tr(row.caption), kit::BODY_SIZE,
              kit::TEXT_WHITE, engine::ui::TextAlignment::MiddleLeft);
    SettingsPanel::Shown shown{nullptr, row.text, nullptr, row.on};
    if (row.toggle) {
        // Laid out for the longest value, so that every value sits centred on it.
        auto* button = kit::MakeButton(kit, box, MIDDLE_RIGHT, {0, 0}, {CONTROLS_WIDTH, 110},
                                       name + "Toggle", SettingsPanel::SpeedText(false),
                                       kit::Icon::None, kit::Style::Neutral, OnRecord(row.toggle));
        // The label and the look belong to the button itself; they are fetched here so that
        // LateUpdate can write the value and light the switch.
        shown.value = button->gameObject->GetComponentInChildren<engine::ui::Label>();
        shown.look = button->gameObject->GetComponent<kit::PressLook>();
        panel.Rows.push_back(shown);
        return rowBox;
    }
    // Placed from the right edge: the up button takes the last 100, the value lies between 110 and
    // 240, and this button starts at 250, which is STEP - CONTROLS_WIDTH = -250.
    kit::MakeRoundButton(kit, box, MIDDLE_RIGHT, {STEP - CONTROLS_WIDTH, 0}, STEP, name + "Down",
                         kit::Icon::Minus, kit::Style::Neutral, OnRecord(row.down));
    shown.value = kit::Text(name + "Value", box, MIDDLE_RIGHT, {-STEP - 10, 0},
                            {VALUE_WIDTH, ROW_SIZE.y}, "", kit::BODY_SIZE, kit::TITLE_GOLD);
    kit::MakeRoundButton(kit, box, MIDDLE_RIGHT, {0, 0}, STEP, name + "Up", kit::Icon::Plus,
                         kit::Style::Neutral, OnRecord(row.up));
    panel.Rows.push_back(shown);
    return rowBox;
}

}  // namespace

engine::GameObject* BuildSettingsPanel(const kit::Kit& kit, engine::Transform* canvas) {
    using S = SettingsPanel;
    // The table may be local, since the controls and Rows keep copies of its function pointers and
    // not references to its entries.
    const Row rows[] = {
        {"MusicVolume", text::Mark("Music volume"),
         [](const GameState& s) { return S::PercentText(s.MusicVolume); },
         [](GameState& s) { S::ChangeMusicVolume(s, -1); },
         [](GameState& s) { S::ChangeMusicVolume(s, 1); }},
        {"SoundVolume", text::Mark("Sound volume"),
         [](const GameState& s) { return S::PercentText(s.SoundVolume); },
         [](GameState& s) { S::ChangeSoundVolume(s, -1); },
         [](GameState& s) { S::ChangeSoundVolume(s, 1); }},
        {"ComputerSpeed", text::Mark("Computer speed"),
         [](const GameState& s) { return S::SpeedText(s.FastComputer); }, nullptr, nullptr,
         &S::ToggleComputerSpeed, [](const GameState& s) { return s.FastComputer; }},
        {"FullScreen", text::Mark("Full screen"),
         [](const GameState& s) { return S::OnOffText(s.FullScreen); }, nullptr, nullptr,
         &S::ToggleFullScreen, [](const GameState& s) { return s.FullScreen; }},
        {"ReducedMotion", text::Mark("Reduced motion"),
         [](const GameState& s) { return S::OnOffText(s.ReducedMotion); }, nullptr, nullptr,
         &S::ToggleReducedMotion, [](const GameState& s) { return s.ReducedMotion; }},
        {"Language", text::Mark("Language"),
         [](const GameState& s) { return S::LanguageText(s.Language); }, nullptr, nullptr,
         [](GameState& s) {
             // The new choice has to be in the record before ApplyLanguage may load the scene that
             // is to speak it.
             S::NextLanguage(s);
             S::ApplyLanguage();
         }},
    };
    const int count = static_cast<int>(std::size(rows));
    kit::Dialog dialog = kit::MakeDialog(kit, "DialogSettings", canvas, text::Tr("Settings"),
                                         {ROW_SIZE.x + 2 * MARGIN, CardHeight(count)});
    // A landscape window shows the rows in two columns, the first one the longer.
    const int perColumn = (count + 1) / 2;
    engine::Transform* holder = dialog.panel->transform;
    // Two columns of 800, the gap of 100 and a margin of 50 at each side make 1800.
    kit::LandscapeCard(holder, dialog,
                       {2 * (ROW_SIZE.x + MARGIN) + COLUMN_GAP, CardHeight(perColumn)});
    auto* panel = dialog.panel->gameObject->AddComponent<SettingsPanel>();
    for (int i = 0; i < count; ++i) {
        engine::ui::RectTransform* row =
            BuildRow(kit, dialog.card, rows[i], -FIRST_ROW - i * ROW_HEIGHT, *panel);
        // With six rows, three to a column, row 4 falls in column 1 at place 1: x is 0.5 * 900 =
        // 450 and y is -150 - 150 = -300.
        const int column = i / perColumn;
        kit::Landscape(holder, row, kit::TOP_CENTER,
                       {(column - 0.5f) * (ROW_SIZE.x + COLUMN_GAP),
                        -FIRST_ROW - (i % perColumn) * ROW_HEIGHT});
    }
    auto* done = kit::MakeButton(kit, dialog.card, kit::BOTTOM_CENTER, {0, 60}, {720, 150},
                                 "SettingsDone", text::Tr("Done"), kit::Icon::Check,
                                 kit::Style::Main, CallManager(&GamePlayManager::HideSettings));
    auto* keys = dialog.panel->gameObject->AddComponent<kit::DialogControls>();
    // Both keys press Done, as there is nothing to cancel: each change is already in the record.
    keys->Main = keys->Back = done;
    return dialog.panel->gameObject;
}

}  // namespace hexaflip
