#include "kit/SlicedImage.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRenderer.h"

namespace hexaflip::kit {

namespace ui = engine::ui;

namespace {

float ScreenScale(const ui::UiNode& node) {
    return node.canvas->scaleFactor() * std::fabs(node.frame.scale.y);
}

}  // namespace

void SlicedImage::Draw(const ui::UiNode& node, engine::Color tint) {
    if (!sprite.valid())
        return;
    const ui::Rect r = ui::ToScreen(*node.canvas, node.frame.CanvasRect());
    // Corners shrink together when the rectangle is smaller than two borders.
    const float border = std::min({borderUnits * ScreenScale(node), r.width() / 2, r.height() / 2});
    const float u = borderPixels / sprite.width(), v = borderPixels / sprite.height();
    // Slice edges on whole pixels: an edge through pixel centres, computed once from each side,
    // leaves those pixels to neither slice (a seam of the ground) or to both.
    const auto px = [](float x) { return std::round(x); };
    const float xs[4] = {px(r.min.x), px(r.min.x + border), px(r.max.x - border), px(r.max.x)};
    const float ys[4] = {px(r.min.y), px(r.min.y + border), px(r.max.y - border), px(r.max.y)};
    const float us[4] = {0, u, 1 - u, 1};
    const float vs[4] = {0, v, 1 - v, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const ui::Rect part{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            ui::DrawClipped(part, node.clip,
                            {sprite.texture(), us[column], vs[row], us[column + 1], vs[row + 1]},
                            tint);
        }
    }
}

std::vector<engine::DrawQuad> TileQuads(const ui::Rect& r, const ui::Rect& rectClip,
                                        engine::Vector2 tileSize, engine::TextureId texture,
                                        engine::Color tint) {
    std::vector<engine::DrawQuad> quads;
    // Tiles of whole pixels on whole pixels: one that started between pixels would be sampled in
    // another phase than its neighbour, and the picture's edges would shimmer from tile to tile.
    // The rounding changes the tile's aspect by less than half a pixel in its size.
    const float w = std::round(tileSize.x), h = std::round(tileSize.y);
    if (w < 1 || h < 1)
        return quads;
    const ui::Rect clip{{std::max(r.min.x, rectClip.min.x), std::max(r.min.y, rectClip.min.y)},
                        {std::min(r.max.x, rectClip.max.x), std::min(r.max.y, rectClip.max.y)}};
    // Tiles start at the rectangle's centre, so the pattern sits the same on every aspect.
    const engine::Vector2 c{std::round(r.center().x), std::round(r.center().y)};
    const float x0 = c.x - std::ceil((c.x - r.min.x) / w) * w;
    const float y0 = c.y - std::ceil((c.y - r.min.y) / h) * h;
    for (float y = y0; y < r.max.y; y += h) {
        for (float x = x0; x < r.max.x; x += w) {
            if (auto quad = ui::ClippedQuad({{x, y}, {x + w, y + h}}, clip, {texture}, tint))
                quads.push_back(*quad);
        }
    }
    return quads;
}

void TiledImage::Draw(const ui::UiNode& node, engine::Color tint) {
    if (!sprite.valid() || tileUnits.x <= 0 || tileUnits.y <= 0)
        return;
    const float scale = ScreenScale(node);
    for (const engine::DrawQuad& quad :
         TileQuads(ui::ToScreen(*node.canvas, node.frame.CanvasRect()), node.clip,
                   tileUnits * scale, sprite.texture(), tint))
        engine::Engine::current()->backend().Draw(quad);
}

}  // namespace hexaflip::kit
