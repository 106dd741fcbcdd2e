/*
 * Moves the content relative to the position it had when the drag began, so DragTo takes the whole
 * offset since the press and repeated calls do not add up.
 */
#include "engine/ui/ScrollView.h"

#include "engine/GameObject.h"

namespace engine::ui {

void ScrollView::BeginDrag() {
    if (!content || !isActiveAndEnabled())
        return;
    dragging_ = true;
    start_ = content->anchoredPosition();
}

void ScrollView::DragTo(Vector2 offset) {
    if (!dragging_ || !content || content->IsDestroyed() || !isActiveAndEnabled())
        return;
    Vector2 position = start_;
    if (horizontal)
        position.x += offset.x;
    if (vertical)
        position.y += offset.y;
    content->SetAnchoredPosition(position);
}

void ScrollView::EndDrag() {
    if (!dragging_)
        return;
    // Cleared before the handlers run, so a handler that calls EndDrag again returns at once.
    dragging_ = false;
    if (!isActiveAndEnabled())
        return;
    auto handlers = onEndDrag;  // a handler may change the list
    for (auto& handler : handlers) {
        if (handler)
            handler();
    }
}

}  // namespace engine::ui
