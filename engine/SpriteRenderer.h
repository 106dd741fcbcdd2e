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

    // Shown or hidden; a hidden sprite is neither drawn nor pressed.
    void SetShown(bool shown) { enabled = shown; }
    bool shown() const { return enabled; }

    // Size of the sprite in world units at the object's world scale.
    Vector2 worldSize() const;
    bool Contains(Vector2 worldPoint) const;
};

}  // namespace engine
