#pragma once

#include <algorithm>
#include <limits>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace gametest {

// The smallest rectangle that holds every point and rectangle added to it; min lies above max
// until something is added, so an empty one has no positive width.
struct Bounds {
    engine::ui::Rect rect{
        {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
        {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};

    void Add(engine::Vector2 p) {
        rect.min = {std::min(rect.min.x, p.x), std::min(rect.min.y, p.y)};
        rect.max = {std::max(rect.max.x, p.x), std::max(rect.max.y, p.y)};
    }
    void Add(const engine::ui::Rect& r) {
        Add(r.min);
        Add(r.max);
    }
};

// Every shown picture under `root` as `camera` draws it, in screen pixels: the board as the
// player sees it.
inline engine::ui::Rect SpritesOnScreen(const engine::GameObject& root,
                                        const engine::Camera& camera) {
    Bounds bounds;
    for (const engine::SpriteRenderer* sprite :
         root.GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (!sprite->isActiveAndEnabled() || !sprite->sprite.valid())
            continue;
        const engine::Vector3 centre = sprite->transform->position();
        const engine::Vector2 half = sprite->worldSize() * 0.5f;
        for (float dx : {-half.x, half.x}) {
            for (float dy : {-half.y, half.y})
                bounds.Add(camera.WorldToScreenPoint({centre.x + dx, centre.y + dy, centre.z}));
        }
    }
    return bounds.rect;
}

}  // namespace gametest
