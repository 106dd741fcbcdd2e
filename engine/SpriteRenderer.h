#pragma once

// Draws a sprite centred on its object. Objects further along +z are drawn behind nearer ones;
// a higher sortingOrder draws in front whatever the z; equal keys keep creation order.

#include "engine/Component.h"
#include "engine/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
  public:
    Sprite sprite;
    Color color;
    int sortingOrder = 0;
    // The part that catches presses: the sprite's rectangle, the ellipse inside it, the
    // flat-topped hexagon inside it (corners at the middle of the left and right sides, top and
    // bottom edges half the width, so that hexagonal tiles laid edge to edge share no point),
    // or nothing.
    enum class HitArea { Bounds, Ellipse, Hexagon, None };
    HitArea hitArea = HitArea::Bounds;

    // Shown or hidden; a hidden sprite is neither drawn nor pressed.
    void SetShown(bool shown) { enabled = shown; }
    bool shown() const { return enabled; }

    // Size of the sprite in world units at the object's world scale.
    Vector2 worldSize() const;
    bool Contains(Vector2 worldPoint) const;  // within the hit area
};

}  // namespace engine
