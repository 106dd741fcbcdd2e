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
    // When above 0: the sprite drawn side by side across the node, each copy this many screen
    // pixels wide and as tall as the node, one of them starting at x = repeatLeft (a picture
    // whose columns repeat kept as one period of them).
    float repeatWidth = 0;
    float repeatLeft = 0;

    void Draw(const UiNode& node, Color tint) override;
};

}  // namespace engine::ui
