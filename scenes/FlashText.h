#pragma once

#include "engine/Component.h"
#include "engine/ui/CanvasGroup.h"

namespace hexaflip {

// A message that flashes a few times each time its object is activated, then fades out.
class FlashText : public engine::Component {
  public:
    static constexpr int FLASHES = 4;
    static constexpr float SHOWN_SECONDS = 0.35f;
    static constexpr float HIDDEN_SECONDS = 0.15f;
    static constexpr float FADE_SECONDS = 0.5f;

    // The opacity of the message.
    engine::ui::CanvasGroup* Group = nullptr;

    void OnEnable() override;

  private:
    engine::Sequence Flash();
};

}  // namespace hexaflip
