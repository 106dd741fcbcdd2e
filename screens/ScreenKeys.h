#pragma once

// The keyboard of the game screen, as desktop players expect: Escape closes the topmost dialog
// (its Back control) or, over a game in play, pauses it, and does nothing on the start screen;
// Return presses the topmost dialog's main control; F11 switches between window and full
// screen.

#include "engine/Component.h"

namespace engine {
class Transform;
}

namespace hexaflip {

namespace kit {
class DialogControls;
}

class ScreenKeys : public engine::Component {
  public:
    // The panels are its children, in drawing order. Panels with keys on a canvas drawn over it
    // come first.
    engine::Transform* Canvas = nullptr;

    void Update() override;

    // The keys of the topmost shown panel, or null while the board is in view.
    kit::DialogControls* Topmost() const;
};

}  // namespace hexaflip
