/*
 * Keeps the anchored position in the transform's local x and y, with no second copy to fall out of
 * step, and asks the layout for a fresh frame whenever the rectangle is wanted.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"

namespace engine::ui {

Vector2 RectTransform::anchoredPosition() const {
    return {transform->localPosition.x, transform->localPosition.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    transform->localPosition.x = position.x;
    transform->localPosition.y = position.y;
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    SetAnchoredPosition({0, 0});
}

bool RectTransform::CanvasRect(Rect& rect) const {
    UiFrame frame;
    if (!ui::FrameOf(*transform, frame))
        return false;
    rect = frame.CanvasRect();
    return true;
}

bool RectTransform::ScreenRect(Rect& rect) const {
    UiFrame frame;
    const Canvas* canvas = nullptr;
    // On failure the caller's rect is left untouched, so the result must be checked before using
    // it.
    if (!ui::FrameOf(*transform, frame, &canvas))
        return false;
    rect = ui::ToScreen(*canvas, frame.CanvasRect());
    return true;
}

}  // namespace engine::ui
