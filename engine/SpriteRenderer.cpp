/*
 * Measures a sprite in the world and tests points against its hit area.
 */
#include "engine/SpriteRenderer.h"

#include <cmath>

namespace engine {

Vector2 SpriteRenderer::worldSize() const {
    Vector2 size = sprite.boundsSize();
    Vector3 scale = transform->lossyScale();
    return {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
}

bool SpriteRenderer::Contains(Vector2 worldPoint) const {
    if (!sprite.valid() || hitArea == HitArea::None)
        return false;
    // Local space has rotation and scale undone, so the point is compared with the unscaled sprite
    // size.
    Vector3 local = transform->InverseTransformPoint({worldPoint.x, worldPoint.y, 0});
    Vector2 half = sprite.boundsSize() * 0.5f;
    if (half.x <= 0 || half.y <= 0)
        return false;
    if (hitArea == HitArea::Ellipse) {
        float nx = local.x / half.x, ny = local.y / half.y;
        return nx * nx + ny * ny <= 1;
    }
    if (hitArea == HitArea::Hexagon) {
        const float ay = std::fabs(local.y);
        // The allowed x shrinks from half.x at mid-height to half of that at the top edge: with
        // half (2, 1) and y 0.5 it is 1.5.
        return ay <= half.y && std::fabs(local.x) <= half.x * (1 - 0.5f * ay / half.y);
    }
    return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y;
}

}  // namespace engine
