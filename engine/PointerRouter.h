#pragma once

// Routes the pointer. A press goes to the topmost UI element under it (in reverse draw order),
// else to the frontmost scene sprite under it, whose object and parents get OnPointerDown.
// Inactive objects and disabled components receive nothing. A button clicks when the pointer
// is released over it; a scroll view under the press takes over once the pointer moves.

#include <cstdint>

#include "engine/Math.h"

namespace engine {

class Engine;
class GameObject;

class PointerRouter {
  public:
    static constexpr float DRAG_THRESHOLD = 10;  // screen pixels before a press becomes a drag

    explicit PointerRouter(Engine& engine) : engine_(engine) {}

    GameObject* Down(Vector2 screen);  // the object that took the press, or null
    void Move(Vector2 screen);
    void Up(Vector2 screen);

    // OnPointerDown to the components of the object and of its parents.
    static void DeliverPress(GameObject* object);

    GameObject* UiObjectAt(Vector2 screen) const;
    GameObject* SceneObjectAt(Vector2 screen) const;

  private:
    void Release();

    Engine& engine_;
    uint64_t buttonObject_ = 0;  // ids, so that a destroyed target is simply gone
    uint64_t scrollObject_ = 0;
    bool dragging_ = false;
    Vector2 downAt_;
};

}  // namespace engine
