#pragma once

// Opacity of a whole UI subtree, multiplied down through nested groups.

#include <cstdint>

#include "engine/Component.h"

namespace engine::ui {

class CanvasGroup final : public Component {
  public:
    float alpha = 1;
    bool interactable = true;    // buttons below take presses
    bool blocksRaycasts = true;  // elements below catch the pointer at all
    // Tells the group's quads from others' while it fades as one picture; never 0.
    const uint32_t id = ++lastId_;

  private:
    static inline uint32_t lastId_ = 0;
};

}  // namespace engine::ui
