#pragma once

// A control: a press and release over it runs onClick, when it is interactable. While held it
// tints the graphics of its object with pressedColor; not interactable, with disabledColor.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Pixels.h"

namespace engine::ui {

class Button final : public Component {
  public:
    bool interactable = true;
    std::vector<std::function<void()>> onClick;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void AddListener(std::function<void()> handler) { onClick.push_back(std::move(handler)); }
    bool held() const { return held_; }
    Color Tint() const;

    // Called by the pointer.
    void SetHeld(bool held) { held_ = held; }
    void Click();

  private:
    bool held_ = false;
};

}  // namespace engine::ui
