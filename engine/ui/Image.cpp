/*
 * Draws a sprite stretched over the node's rectangle or repeated across it, cut off on the right
 * by fillAmount and clipped to the node's clip.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRenderer.h"

namespace engine::ui {

void Image::Draw(const UiNode& node, Color tint) {
    float fill = Clamp01(fillAmount);
    if (fill <= 0)
        return;
    Rect r = ui::ToScreen(*node.canvas, node.frame.CanvasRect());
    r.max.x = r.min.x + r.width() * fill;  // filled from the left
    if (repeatWidth <= 0) {
        ui::DrawClipped(r, node.clip, {sprite.texture(), 0, 0, fill, 1}, tint);
        return;
    }
    const Rect clip{{std::max(r.min.x, node.clip.min.x), std::max(r.min.y, node.clip.min.y)},
                    {std::min(r.max.x, node.clip.max.x), std::min(r.max.y, node.clip.max.y)}};
    // Starts with the copy that covers the left edge: for repeatLeft 100, repeatWidth 30 and an
    // edge at 20, ceil(80 / 30) = 3 copies back gives x = 10.
    for (float x = repeatLeft - std::ceil((repeatLeft - r.min.x) / repeatWidth) * repeatWidth;
         x < r.max.x; x += repeatWidth)
        ui::DrawClipped({{x, r.min.y}, {x + repeatWidth, r.max.y}}, clip, {sprite.texture()}, tint);
}

}  // namespace engine::ui
