/*
 * Builds the pause dialog with two arrangements of the same controls: each button is made at its
 * place in the upright column, then given a second place for landscape windows by the local place
 * helper. Presses go through CallManager to the game play manager, which does the hiding and
 * showing of panels. The panel object, with its key controls attached, is returned to the caller.
 */
#include "screens/PauseDialog.h"

#include "engine/ui/Button.h"
#include "kit/DialogControls.h"
#include "kit/Kit.h"
#include "kit/OrientationLayout.h"
#include "screens/ManagerCall.h"
#include "text/Translation.h"

namespace hexaflip {

engine::GameObject* BuildPauseDialog(const kit::Kit& kit, engine::Transform* canvas) {
    using kit::Icon;
    using kit::Style;
    kit::Dialog dialog =
        kit::MakeDialog(kit, "DialogPause", canvas, text::Tr("Paused"), {860, 1240});
    engine::Transform* card = dialog.card;
    constexpr engine::Vector2 SIZE{700, 160};
    // A landscape window shows the four controls two by two, the switches below them.
    engine::Transform* holder = dialog.panel->transform;
    kit::LandscapeCard(holder, dialog, {1640, 760});
    // Columns 0 and 1 lie at -390 and +390, as (0.5 * (700 + 80)), which leaves a gap of 80
    // between buttons. Rows lie 190 apart, a button's height of 160 and a gap of 30, so row 1 is
    // at -340. The x argument shifts a part within its column.
    auto place = [&](engine::Component* part, int column, int row, float x = 0) {
        kit::Landscape(holder, part, kit::TOP_CENTER,
                       {(column - 0.5f) * (SIZE.x + 80) + x, -150.0f - row * 190.0f});
    };
    auto* resume =
        kit::MakeButton(kit, card, kit::TOP_CENTER, {0, -150}, SIZE, "Resume", text::Tr("Resume"),
                        Icon::Play, Style::Main, CallManager(&GamePlayManager::HidePauseDialog));
    place(resume, 0, 0);
    place(kit::MakeButton(kit, card, kit::TOP_CENTER, {0, -340}, SIZE, "Restart",
                          text::Tr("Restart"), Icon::Restart, Style::Neutral,
                          CallManager(&GamePlayManager::ShowDialogRestart)),
          1, 0);
    place(kit::MakeButton(kit, card, kit::TOP_CENTER, {0, -530}, SIZE, "GiveUp",
                          text::Tr("Give up"), Icon::GiveUp, Style::Danger,
                          CallManager(&GamePlayManager::ShowDialogGiveUp)),
          0, 1);
    // The rules and the settings share the last place, half a button each.
    constexpr engine::Vector2 HALF{340, 160};
    // (700 - 340) / 2 = 180: two halves centred at -180 and +180 span the same 700 as a full
    // button, with a gap of 20.
    constexpr float HALF_OFFSET = (SIZE.x - HALF.x) / 2;
    place(kit::MakeButton(kit, card, kit::TOP_CENTER, {-HALF_OFFSET, -720}, HALF, "Help",
                          text::Tr("Rules"), Icon::Help, Style::Neutral,
                          CallManager(&GamePlayManager::ShowHelp)),
          1, 1, -HALF_OFFSET);
    place(kit::MakeButton(kit, card, kit::TOP_CENTER, {HALF_OFFSET, -720}, HALF, "Settings",
                          text::Tr("Settings"), Icon::Settings, Style::Neutral,
                          CallManager(&GamePlayManager::ShowSettings)),
          1, 1, HALF_OFFSET);
    // The switches hang from the card's bottom edge and get no landscape place of their own.
    kit::MakeMusicSwitch(kit, card, kit::BOTTOM_CENTER, {-100, 110});
    kit::MakeSoundSwitch(kit, card, kit::BOTTOM_CENTER, {100, 110});

    auto* keys = dialog.panel->gameObject->AddComponent<kit::DialogControls>();
    // One button for both, so Return, Escape and a controller's Start each resume the game.
    keys->Main = keys->Back = resume;
    return dialog.panel->gameObject;
}

}  // namespace hexaflip
