#include "kit/BakedBackdrop.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/platform/software/SoftwareRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRenderer.h"
#include "kit/SlicedImage.h"

namespace hexaflip::kit {

namespace ui = engine::ui;

engine::Image BakeBackdrop(int width, int height, engine::Vector2 tileSize,
                           const engine::Image& gradient, const engine::Image& honeycomb) {
    // The same quads the layered drawing sends, through the same rasterizer as the offscreen
    // frame, so the picture matches what the two layers drew.
    engine::SoftwareRenderer renderer(width, height);
    const engine::TextureId ground = renderer.CreateTexture(gradient);
    const engine::TextureId cells = renderer.CreateTexture(honeycomb);
    const ui::Rect all{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
    const engine::Color white{1, 1, 1, 1};
    renderer.BeginFrame({0, 0, 0, 1});
    if (auto quad = ui::ClippedQuad(all, all, {ground}, white))
        renderer.Draw(*quad);
    for (const engine::DrawQuad& quad : TileQuads(all, all, tileSize, cells, white))
        renderer.Draw(quad);
    renderer.EndFrame();
    engine::Image picture = *renderer.FinishedFrame();
    for (size_t i = 3; i < picture.rgba.size(); i += 4)
        picture.rgba[i] = 255;  // the gradient is opaque: keep the picture a window cover
    return picture;
}

void BackdropBaker::Draw(const ui::UiNode& node, engine::Color) {
    engine::Engine* running = engine::Engine::current();
    if (target == nullptr || gradient == nullptr || honeycomb == nullptr || running == nullptr)
        return;
    const ui::Rect r = ui::ToScreen(*node.canvas, node.frame.CanvasRect());
    const int width = static_cast<int>(std::lround(r.width()));
    const int height = static_cast<int>(std::lround(r.height()));
    if (width <= 0 || height <= 0)
        return;
    const float scale = node.canvas->scaleFactor() * std::fabs(node.frame.scale.y);
    const engine::Vector2 tileSize = tileUnits * scale;
    // One picture for every screen of this window size; a new size replaces it.
    engine::Sprite& kept = running->keptSprites()["kit/backdrop"];
    if (!kept.valid() || kept.width() != width || kept.height() != height)
        kept = engine::Sprite::FromImage(
            BakeBackdrop(width, height, tileSize, *gradient, *honeycomb), 100);
    if (!(target->sprite == kept))
        target->sprite = kept;
}

}  // namespace hexaflip::kit
