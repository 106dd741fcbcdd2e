#pragma once

// The screens' backdrop (gradient with the honeycomb over it) drawn once into one opaque
// picture of the window's size and kept, so a frame copies one picture instead of blending two
// over the whole window. Drawn again when the window's size changes.

#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace hexaflip::kit {

// The layered drawing in one picture of `width` x `height` pixels, the honeycomb's tiles
// `tileSize` pixels each, placed as the tiled picture places them over that rectangle.
engine::Image BakeBackdrop(int width, int height, engine::Vector2 tileSize,
                           const engine::Image& gradient, const engine::Image& honeycomb);

// Sits before `target` on the same node and hands it the baked picture for the node's size
// before it draws; draws nothing itself.
class BackdropBaker : public engine::ui::Graphic {
  public:
    BackdropBaker() { raycastTarget = false; }
    engine::ui::Image* target = nullptr;
    const engine::Image* gradient = nullptr;
    const engine::Image* honeycomb = nullptr;
    engine::Vector2 tileUnits{100, 100};  // canvas units one honeycomb tile covers

    void Draw(const engine::ui::UiNode& node, engine::Color tint) override;
};

}  // namespace hexaflip::kit
