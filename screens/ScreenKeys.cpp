#include "screens/ScreenKeys.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "kit/DialogControls.h"
#include "play/BoardManager.h"
#include "screens/GamePlayManager.h"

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
    // Canvases drawn over this one first: the platform services show their panels there.
    std::vector<const engine::ui::Canvas*> above;
    const auto* own = Canvas->gameObject->GetComponent<engine::ui::Canvas>();
    const int ownOrder = own ? own->sortOrder : 0;
    for (engine::Component* component : engine::Engine::current()->liveComponents()) {
        auto* canvas = dynamic_cast<const engine::ui::Canvas*>(component);
        if (canvas && canvas->transform != Canvas && canvas->sortOrder > ownOrder &&
            !canvas->IsDestroyed() && canvas->isActiveAndEnabled())
            above.push_back(canvas);
    }
    std::stable_sort(above.begin(), above.end(),
                     [](const auto* a, const auto* b) { return a->sortOrder > b->sortOrder; });
    std::vector<engine::Transform*> layers;
    for (const engine::ui::Canvas* canvas : above)
        layers.push_back(canvas->transform);
    layers.push_back(Canvas);
    for (engine::Transform* layer : layers) {
        const auto& panels = layer->children();
        for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
            engine::GameObject* panel = (*it)->gameObject;
            if (!panel->activeSelf() || panel->IsDestroyed())
                continue;
            if (auto* keys = panel->GetComponent<kit::DialogControls>())
                return keys;
        }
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
    const bool inPlay = play != nullptr && play->CurrentTurn() != PlayerTurn::GameOver &&
                        BoardManager::instance != nullptr &&
                        BoardManager::instance->GetBoard().SizeX() > 0;
    if (escape && inPlay)
        play->ShowPauseDialog();
}

}  // namespace hexaflip
