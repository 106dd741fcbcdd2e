#pragma once

// A panel fades in over a short moment each time it is shown, so that screens and dialogs do
// not snap in; reduced motion shows it at once.

#include "engine/Component.h"
#include "engine/Sequence.h"
#include "engine/ui/CanvasGroup.h"

namespace hexaflip {

class PanelFade : public engine::Component {
  public:
    static constexpr float SECONDS = 0.2f;
    // Never quite invisible: a panel on its way in already takes presses.
    static constexpr float START_ALPHA = 0.3f;

    engine::ui::CanvasGroup* Group = nullptr;

    void OnEnable() override;
    // Gives a panel of the screen layout its fade (and the opacity group it needs).
    static void AddTo(engine::GameObject* panel);

  private:
    engine::Sequence FadeIn();
};

}  // namespace hexaflip
