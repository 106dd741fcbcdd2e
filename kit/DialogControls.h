#pragma once

// The keys of a panel: Return presses Main (or Alternate while Main is hidden), Escape presses
// Back. Any may be missing; the keyboard acts on the topmost visible panel that has these.

#include "engine/Component.h"

namespace engine::ui {
class Button;
}

namespace hexaflip::kit {

class DialogControls : public engine::Component {
  public:
    engine::ui::Button* Main = nullptr;
    engine::ui::Button* Alternate = nullptr;
    engine::ui::Button* Back = nullptr;
};

}  // namespace hexaflip::kit
