/*
 * Gives a panel an opacity group and a component that restarts a short frame-by-frame fade
 * whenever the panel is enabled.
 */
#include "screens/PanelFade.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "session/GameManager.h"

namespace hexaflip {

void PanelFade::AddTo(engine::GameObject* panel) {
    if (panel == nullptr)
        return;
    auto* group = panel->GetComponent<engine::ui::CanvasGroup>();
    if (group == nullptr)
        group = panel->AddComponent<engine::ui::CanvasGroup>();
    panel->AddComponent<PanelFade>()->Group = group;
}

void PanelFade::OnEnable() {
    if (Group == nullptr)
        return;
    // A fade still running from an earlier showing would write to the same alpha.
    StopAllSequences();
    const GameState* state = GameManager::SavedRecord();
    if (state && state->ReducedMotion) {
        Group->alpha = 1;
        return;
    }
    StartSequence(FadeIn());
}

engine::Sequence PanelFade::FadeIn() {
    // Real time: a fast-forwarded game still fades its dialogs at the usual pace.
    for (float t = 0; t < SECONDS; t += engine::Time::unscaledDeltaTime) {
        // Halfway, at t = 0.1, alpha is 0.3 + 0.7 * 0.5 = 0.65.
        Group->alpha = START_ALPHA + (1 - START_ALPHA) * std::min(t / SECONDS, 1.0f);
        co_await engine::NextFrame{};
    }
    // The loop ends before t reaches SECONDS, so full opacity is set here.
    Group->alpha = 1;
}

}  // namespace hexaflip
