#pragma once

// The frame's keyboard and pointer state. Mouse and touch are one pointer.

#include <set>
#include <string>

#include "engine/Math.h"

namespace engine {

struct Input {
    static bool GetKeyUp(int key);  // released during this frame; letters in lower case
    // The text typed during this frame, in UTF-8 and in order, as the keyboard layout and case
    // make it; TYPED_BACKSPACE (platform/Backend.h) stands for a press of Backspace.
    static const std::string& typedText() { return typed_; }
    static Vector2 pointerPosition();  // screen pixels, origin top left
    static bool pointerHeld();
    // Presses of the pointer so far: a change tells that the pointer was used since.
    static long pointerPresses() { return presses_; }

    // Set by the engine.
    static void BeginFrame();
    static void KeyReleased(int key);
    static void Typed(const std::string& text);
    static void PointerAt(Vector2 position, bool held);
    static void Reset();

  private:
    static inline std::set<int> keysUp_;
    static inline std::string typed_;
    static inline Vector2 pointer_;
    static inline bool held_ = false;
    static inline long presses_ = 0;
};

}  // namespace engine
