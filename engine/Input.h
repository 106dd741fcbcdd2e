#pragma once

// The frame's keyboard and pointer state. Mouse and touch are one pointer.

#include <set>

#include "engine/Math.h"

namespace engine {

struct Input {
    static bool GetKeyUp(int key);     // released during this frame; letters in lower case
    static Vector2 pointerPosition();  // screen pixels, origin top left
    static bool pointerHeld();

    // Set by the engine.
    static void BeginFrame();
    static void KeyReleased(int key);
    static void PointerAt(Vector2 position, bool held);
    static void Reset();

  private:
    static inline std::set<int> keysUp_;
    static inline Vector2 pointer_;
    static inline bool held_ = false;
};

}  // namespace engine
