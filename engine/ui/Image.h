#pragma once

// A UI picture: a sprite (or a plain rectangle without one) in a colour. fillAmount draws only
// the left part of it, through the quad's texture rectangle.

#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Image final : public Graphic {
  public:
    Sprite sprite;
    float fillAmount = 1;

    void Draw(const UiNode& node, Color tint) override;
};

}  // namespace engine::ui
