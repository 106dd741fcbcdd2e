#pragma once

// The screens' backdrop (gradient with the honeycomb over it) drawn once into one opaque
// picture and kept, so a frame copies one picture instead of blending two over the whole
// window. The gradient runs down and the tiles are whole pixels wide, so the columns repeat
// from tile to tile: one tile's width of them is kept, as tall as the window, and drawn side by
// side. Drawn again when the window's size changes.

#include <optional>

#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace hexaflip::kit {

// The layered drawing in one picture of `width` x `height` pixels, the honeycomb's tiles
// `tileSize` pixels each, placed as the tiled picture places them over that rectangle.
engine::Image BakeBackdrop(int width, int height, engine::Vector2 tileSize,
                           const engine::Image& gradient, const engine::Image& honeycomb);
// Its columns [left, left + count) alone.
engine::Image BakeBackdropColumns(int width, int height, engine::Vector2 tileSize,
                                  const engine::Image& gradient, const engine::Image& honeycomb,
                                  int left, int count);

// One period of that picture's columns: the first whole tile's left edge and its width in
// pixels; nothing when the picture holds no whole tile across.
struct BackdropPeriod {
    int left = 0;
    int width = 0;
};
std::optional<BackdropPeriod> PeriodOfBackdrop(int width, int height, engine::Vector2 tileSize);

// Sits before `target` on the same node and hands it the baked picture for the node's size
// before it draws (one period, repeated across); draws nothing itself.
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
