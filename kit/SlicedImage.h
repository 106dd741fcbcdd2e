#pragma once

// UI pictures that keep their look at any size: a nine-slice picture whose corners keep their
// size while the edges and middle stretch, and a picture repeated at a fixed size to fill the
// rectangle (the honeycomb backdrop, whose hexagons must stay regular on every aspect).

#include <vector>

#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace hexaflip::kit {

class SlicedImage : public engine::ui::Graphic {
  public:
    engine::Sprite sprite;
    float borderPixels = 0;  // of the sprite, on every side
    float borderUnits = 0;   // canvas units the border covers

    void Draw(const engine::ui::UiNode& node, engine::Color tint) override;
};

class TiledImage : public engine::ui::Graphic {
  public:
    TiledImage() { raycastTarget = false; }
    engine::Sprite sprite;
    engine::Vector2 tileUnits{100, 100};  // canvas units one copy covers

    void Draw(const engine::ui::UiNode& node, engine::Color tint) override;
};

// The quads that repeat a `texture` of `tileSize` screen pixels (rounded to whole ones) over
// `rect`, inside `clip`, on whole pixels.
std::vector<engine::DrawQuad> TileQuads(const engine::ui::Rect& rect, const engine::ui::Rect& clip,
                                        engine::Vector2 tileSize, engine::TextureId texture,
                                        engine::Color tint);

}  // namespace hexaflip::kit
