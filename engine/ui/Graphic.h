#pragma once

// A drawn UI element. raycastTarget makes it catch the pointer over its rectangle.

#include "engine/Component.h"
#include "engine/Pixels.h"

namespace engine::ui {

struct UiNode;

class Graphic : public Component {
  public:
    Color color;
    bool raycastTarget = true;

    // Draws into the node's rectangle with the given tint (colour, opacity, button look).
    virtual void Draw(const UiNode& node, Color tint) = 0;

    Graphic* AsGraphic() final { return this; }
};

}  // namespace engine::ui
