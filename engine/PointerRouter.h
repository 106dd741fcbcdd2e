#pragma once

// Routes the pointer: a press goes to the topmost UI element under it, else to the frontmost
// scene sprite under it. Inactive objects and disabled components receive nothing.

#include "engine/Math.h"

namespace engine {

class Engine;
class GameObject;

class PointerRouter {
  public:
    explicit PointerRouter(Engine& engine) : engine_(engine) {}

    // Each returns the object that took the press, or null.
    GameObject* Down(Vector2 screen);
    void Move(Vector2 screen);
    void Up(Vector2 screen);

    GameObject* SceneObjectAt(Vector2 screen) const;

  private:
    Engine& engine_;
};

}  // namespace engine
