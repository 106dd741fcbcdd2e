#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"

namespace hexaflip {

// The music switch on the screen: shows whether music is on and flips it when pressed.
class MusicButton : public engine::Component {
  public:
    engine::ui::Image* MusicImage = nullptr;
    // [0] while music is on, [1] while it is off.
    std::array<engine::Sprite, 2> ButtonSprite;

    void Start() override;
    // Bound to the control's press.
    void ToggleMusic();

  private:
    void SetButtonState();
};

}  // namespace hexaflip
