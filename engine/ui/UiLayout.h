#pragma once

// Placement of UI objects: how a rectangle follows from its parent's, and the walk over a
// canvas that drawing and hit-testing share.

#include <functional>

#include "engine/ui/RectTransform.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {

class Canvas;
class CanvasGroup;

// Where an object's rectangle lies on its canvas: canvas point = origin + scale * local, with
// the local rectangle measured from the pivot.
struct UiFrame {
    Vector2 origin;
    Vector2 scale{1, 1};
    Rect local;
    Rect CanvasRect() const;
};

struct UiNode {
    GameObject* object;
    UiFrame frame;
    const Canvas* canvas;
    float alpha;        // product of the canvas groups above
    bool interactable;  // no canvas group above turns interaction off
    bool blocksRaycasts;
    Rect clip;  // screen rectangle that clips the node (scroll views)
    // The outermost canvas group above, whose subtree fades as one picture, and the product of
    // the groups down to it: alpha / layerAlpha is the node's within that picture.
    const CanvasGroup* layer = nullptr;
    float layerAlpha = 1;
};

UiFrame RootFrame(const Canvas& canvas);
UiFrame ChildFrame(const UiFrame& parent, const Transform& child);
// The frame of any object under a canvas; false when there is none.
bool FrameOf(const Transform& transform, UiFrame& frame, const Canvas** canvas = nullptr);
Rect ToScreen(const Canvas& canvas, const Rect& canvasRect);
Vector2 ScreenToCanvas(const Canvas& canvas, Vector2 screen);

// Visits the active objects of every active canvas in draw order, laying grids out on the way.
void Walk(const std::function<void(const UiNode&)>& visit);

}  // namespace engine::ui
