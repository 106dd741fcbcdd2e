/*
 * Draws the sprite up to fillAmount, cutting the screen and texture rectangles by the same
 * fraction so the picture is not squeezed.
 */
#include "engine/ui/Image.h"

#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRenderer.h"

namespace engine::ui {

void Image::Draw(const UiNode& node, Color tint) {
    float fill = Clamp01(fillAmount);
    if (fill <= 0)
        return;
    Rect r = ui::ToScreen(*node.canvas, node.frame.CanvasRect());
    r.max.x = r.min.x + r.width() * fill;  // filled from the left
    ui::DrawClipped(r, node.clip, {sprite.texture(), 0, 0, fill, 1}, tint);
}

}  // namespace engine::ui
