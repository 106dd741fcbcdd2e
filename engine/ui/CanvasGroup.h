#pragma once

// Opacity of a whole UI subtree, multiplied down through nested groups.

#include "engine/Component.h"

namespace engine::ui {

class CanvasGroup final : public Component {
  public:
    float alpha = 1;
    bool interactable = true;    // buttons below take presses
    bool blocksRaycasts = true;  // elements below catch the pointer at all
};

}  // namespace engine::ui
