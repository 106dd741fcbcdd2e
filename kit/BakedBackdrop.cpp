/*
 * Bakes the gradient and the honeycomb into one opaque picture and hands it to an Image that
 * repeats it across the window. BackdropBaker::Draw measures its node, asks PeriodOfBackdrop for
 * one repeating strip, has BakeBackdropColumns render that strip when the kept one does not fit,
 * and then sets the target's sprite and repeat values. The baker must draw before its target for
 * the picture to be current in the same frame.
 */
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

// The renderer is only as wide as the strip, while the quads are laid out for the full picture and
// then shifted. With left = 40, a quad centred at 90 is drawn at 50.
engine::Image BakeBackdropColumns(int width, int height, engine::Vector2 tileSize,
                                  const engine::Image& gradient, const engine::Image& honeycomb,
                                  int left, int count) {
    // The same quads the layered drawing sends, through the same rasterizer as the offscreen
    // frame, so the picture matches what the two layers drew; moved left by whole pixels, so
    // every column is sampled as in the whole picture.
    engine::SoftwareRenderer renderer(count, height);
    const engine::TextureId ground = renderer.CreateTexture(gradient);
    const engine::TextureId cells = renderer.CreateTexture(honeycomb);
    const ui::Rect all{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
    const engine::Color white{1, 1, 1, 1};
    const auto draw = [&](engine::DrawQuad quad) {
        quad.centerX -= static_cast<float>(left);
        // Leaves out quads that fall wholly beside the strip.
        if (quad.centerX + quad.width / 2 > 0 && quad.centerX - quad.width / 2 < count)
            renderer.Draw(quad);
    };
    renderer.BeginFrame({0, 0, 0, 1});
    // The gradient goes first because the honeycomb is blended over it.
    if (auto quad = ui::ClippedQuad(all, all, {ground}, white))
        draw(*quad);
    for (const engine::DrawQuad& quad : TileQuads(all, all, tileSize, cells, white))
        draw(quad);
    renderer.EndFrame();
    engine::Image picture = *renderer.FinishedFrame();
    for (size_t i = 3; i < picture.rgba.size(); i += 4)
        picture.rgba[i] = 255;  // the gradient is opaque: keep the picture a window cover
    return picture;
}

engine::Image BakeBackdrop(int width, int height, engine::Vector2 tileSize,
                           const engine::Image& gradient, const engine::Image& honeycomb) {
    return BakeBackdropColumns(width, height, tileSize, gradient, honeycomb, 0, width);
}

std::optional<BackdropPeriod> PeriodOfBackdrop(int width, int height, engine::Vector2 tileSize) {
    const ui::Rect all{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
    // Only the geometry is read here, so the texture number and the colour have no effect on the
    // result.
    for (const engine::DrawQuad& quad : TileQuads(all, all, tileSize, 1, {1, 1, 1, 1})) {
        // A tile spanning the full 0 to 1 is uncut across, unlike those trimmed at the picture's
        // sides. With centre 150 and width 100, the period starts at 100.
        if (quad.u0 == 0 && quad.u1 == 1)
            return BackdropPeriod{static_cast<int>(std::lround(quad.centerX - quad.width / 2)),
                                  static_cast<int>(std::lround(quad.width))};
    }
    return std::nullopt;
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
    // Converts canvas units to pixels; the absolute value keeps the tile size positive under a
    // mirrored scale.
    const float scale = node.canvas->scaleFactor() * std::fabs(node.frame.scale.y);
    const engine::Vector2 tileSize = tileUnits * scale;
    // A window too narrow for one whole tile uses its full width as the period, so the strip is
    // the entire picture.
    const BackdropPeriod period =
        PeriodOfBackdrop(width, height, tileSize).value_or(BackdropPeriod{0, width});
    // One picture for every screen of this window size; a new size replaces it. Its columns
    // depend on the tiles' size and the window's height alone.
    struct Baked {
        int columns = 0, height = 0;
        engine::Vector2 tileSize;
        bool operator==(const Baked&) const = default;
    };
    // Shared by all bakers and lasting as long as the program, while the sprite belongs to the
    // running engine. That is why the sprite's validity and size are checked as well as this key.
    static Baked baked;
    // Rounding keeps tiny changes in the scale from forcing a new bake: tile sizes of 99.8 and
    // 100.2 give the same key.
    const Baked wanted{period.width, height, {std::round(tileSize.x), std::round(tileSize.y)}};
    engine::Sprite& kept = running->keptSprites()["kit/backdrop"];
    if (!kept.valid() || kept.width() != period.width || kept.height() != height ||
        !(baked == wanted)) {
        kept = engine::Sprite::FromImage(BakeBackdropColumns(width, height, tileSize, *gradient,
                                                             *honeycomb, period.left, period.width),
                                         100);
        baked = wanted;
    }
    // Assigned only when it differs, so an unchanged frame leaves the target's sprite alone.
    if (!(target->sprite == kept))
        target->sprite = kept;
    target->repeatWidth = static_cast<float>(period.width);
    // The strip starts at the first whole tile, not at the node's edge, so that offset is added:
    // an edge at 10 and a period starting at 40 give 50.
    target->repeatLeft = std::round(r.min.x) + static_cast<float>(period.left);
}

}  // namespace hexaflip::kit
