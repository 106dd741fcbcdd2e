/*
 * Derives scale and size from the current window on each call, so nothing is kept that a resize
 * could make stale.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Screen.h"

namespace engine::ui {

Vector2 Canvas::activeReferenceSize() const {
    const bool landscape = Screen::width() > Screen::height();
    if (landscape && landscapeReferenceSize.x > 0 && landscapeReferenceSize.y > 0)
        return landscapeReferenceSize;
    return referenceSize;
}

float Canvas::scaleFactor() const {
    const Vector2 reference = activeReferenceSize();
    if (reference.x <= 0 || reference.y <= 0)
        return 1;
    // The smaller ratio fits both sides: 1080 x 2400 over 1080 x 1920 gives min(1, 1.25) = 1.
    return std::min(Screen::width() / reference.x, Screen::height() / reference.y);
}

Vector2 Canvas::size() const {
    float scale = scaleFactor();
    if (scale <= 0)
        return {};
    return {Screen::width() / scale, Screen::height() / scale};
}

}  // namespace engine::ui
