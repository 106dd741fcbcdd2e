#pragma once

// The orthographic camera looking along +z. orthographicSize is half the view height in world
// units; the width follows the screen's aspect.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Pixels.h"

namespace engine {

class Camera : public Component {
  public:
    float orthographicSize = 5;
    Color backgroundColor{0, 0, 0, 1};

    // The first active camera.
    static Camera* main();

    float pixelsPerUnit() const;  // screen pixels per world unit
    Vector2 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
};

}  // namespace engine
