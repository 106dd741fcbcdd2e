#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"

namespace hexaflip {

// The sound-effects switch on the screen: shows whether effects are on and flips them when
// pressed.
class SoundButton : public engine::Component {
  public:
    engine::ui::Image* SoundImage = nullptr;
    // [0] while effects are on, [1] while they are off.
    std::array<engine::Sprite, 2> ButtonSprite;

    void Start() override;
    // Bound to the control's press.
    void ToggleSound();

  private:
    void SetButtonState();
};

}  // namespace hexaflip
