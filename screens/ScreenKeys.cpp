#include "screens/ScreenKeys.h"

#include "board/BoardManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "screens/GamePlayManager.h"
#include "screens/ui/DialogControls.h"

namespace hexaflip {

namespace {

bool Pressable(const engine::ui::Button* button) {
    return button != nullptr && button->interactable && button->isActiveAndEnabled();
}

void Press(engine::ui::Button* button) {
    if (Pressable(button))
        button->Click();
}

}  // namespace

kit::DialogControls* ScreenKeys::Topmost() const {
    if (Canvas == nullptr)
        return nullptr;
    const auto& panels = Canvas->children();
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
        engine::GameObject* panel = (*it)->gameObject;
        if (!panel->activeSelf())
            continue;
        if (auto* keys = panel->GetComponent<kit::DialogControls>())
            return keys;
    }
    return nullptr;
}

void ScreenKeys::Update() {
    if (engine::Input::GetKeyUp(engine::KEY_F11))
        engine::Engine::current()->backend().ToggleFullscreen();
    const bool escape = engine::Input::GetKeyUp(engine::KEY_ESCAPE);
    const bool enter = engine::Input::GetKeyUp(engine::KEY_RETURN);
    if (!escape && !enter)
        return;
    if (kit::DialogControls* keys = Topmost()) {
        if (escape)
            Press(keys->Back);
        else
            Press(Pressable(keys->Main) ? keys->Main : keys->Alternate);
        return;
    }
    // The board in view: Escape pauses a game that is still being played.
    GamePlayManager* play = GamePlayManager::instance;
    const bool inPlay = play != nullptr && play->CurrentTurn != PlayerTurn::GameOver &&
                        BoardManager::instance != nullptr &&
                        BoardManager::instance->GetBoard().SizeX() > 0;
    if (escape && inPlay)
        play->ShowPauseDialog();
}

}  // namespace hexaflip
