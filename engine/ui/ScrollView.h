#pragma once

// Lets the player drag `content` horizontally inside this object's rectangle. A drag begins
// once the pointer has moved a few pixels, which cancels the press of a button under it;
// onEndDrag runs when the pointer is released. Switched off (enabled = false), it ignores the
// pointer. With clipContent, nothing of the content is drawn or pressed outside the rectangle.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class ScrollView final : public Component {
  public:
    RectTransform* content = nullptr;
    bool horizontal = true;
    bool vertical = false;
    bool clipContent = true;
    std::vector<std::function<void()>> onEndDrag;

    bool dragging() const { return dragging_; }

    // Called by the pointer; `offset` is the pointer's movement since the press in the
    // content parent's units.
    void BeginDrag();
    void DragTo(Vector2 offset);
    void EndDrag();

  private:
    bool dragging_ = false;
    Vector2 start_;
};

}  // namespace engine::ui
