/*
 * Gathers key releases and typed text until BeginFrame empties them, while the pointer's place and
 * held state last until the next PointerAt or Reset.
 */
#include "engine/Input.h"

#include <cctype>

namespace engine {

bool Input::GetKeyUp(int key) {
    if (key >= 'A' && key <= 'Z')
        key = std::tolower(key);
    return keysUp_.count(key) > 0;
}

Vector2 Input::pointerPosition() {
    return pointer_;
}
bool Input::pointerHeld() {
    return held_;
}

void Input::BeginFrame() {
    keysUp_.clear();
    typed_.clear();
}

void Input::Typed(const std::string& text) {
    typed_ += text;
}

void Input::KeyReleased(int key) {
    if (key >= 'A' && key <= 'Z')
        key = std::tolower(key);
    keysUp_.insert(key);
}

void Input::PointerAt(Vector2 position, bool held) {
    // Only a change from up to held counts, so a drag adds one press.
    if (held && !held_)
        ++presses_;
    pointer_ = position;
    held_ = held;
}

void Input::Reset() {
    keysUp_.clear();
    typed_.clear();
    pointer_ = {};
    held_ = false;
}

}  // namespace engine
