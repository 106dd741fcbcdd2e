#include "screens/PauseDialog.h"

#include "engine/ui/Button.h"
#include "kit/DialogControls.h"
#include "kit/Kit.h"
#include "screens/ManagerCall.h"

namespace hexaflip {

engine::GameObject* BuildPauseDialog(const kit::Kit& kit, engine::Transform* canvas) {
    using kit::Icon;
    using kit::Style;
    kit::Dialog dialog = kit::MakeDialog(kit, "DialogPause", canvas, "Paused", {860, 1240});
    engine::Transform* card = dialog.card;
    constexpr engine::Vector2 SIZE{700, 160};
    auto* resume =
        kit::MakeButton(kit, card, kit::TOP_CENTER, {0, -150}, SIZE, "Resume", "Resume", Icon::Play,
                        Style::Main, CallManager(&GamePlayManager::HidePauseDialog));
    kit::MakeButton(kit, card, kit::TOP_CENTER, {0, -340}, SIZE, "Restart", "Restart",
                    Icon::Restart, Style::Neutral,
                    CallManager(&GamePlayManager::ShowDialogRestart));
    kit::MakeButton(kit, card, kit::TOP_CENTER, {0, -530}, SIZE, "GiveUp", "Give up", Icon::GiveUp,
                    Style::Danger, CallManager(&GamePlayManager::ShowDialogGiveUp));
    constexpr engine::Vector2 HALF{340, 160};
    kit::MakeButton(kit, card, kit::TOP_CENTER, {-180, -720}, HALF, "Help", "Rules", Icon::Help,
                    Style::Neutral, CallManager(&GamePlayManager::ShowHelp));
    kit::MakeButton(kit, card, kit::TOP_CENTER, {180, -720}, HALF, "Settings", "Settings",
                    Icon::Settings, Style::Neutral, CallManager(&GamePlayManager::ShowSettings));
    kit::MakeMusicSwitch(kit, card, kit::BOTTOM_CENTER, {-100, 110});
    kit::MakeSoundSwitch(kit, card, kit::BOTTOM_CENTER, {100, 110});

    auto* keys = dialog.panel->gameObject->AddComponent<kit::DialogControls>();
    keys->Main = keys->Back = resume;
    return dialog.panel->gameObject;
}

}  // namespace hexaflip
