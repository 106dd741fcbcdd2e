#pragma once

// The layout rectangle of a UI object, relative to its parent's rectangle (all in canvas units,
// y up). Anchors are fractions of the parent's rectangle; the pivot is a fraction of this one.
// The anchored position is the pivot's offset from the anchor point and is stored as the
// object's local position (x, y), so either may be set. An object under a canvas without a
// RectTransform fills its parent.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

struct Rect {
    Vector2 min, max;
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vector2 center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    bool Contains(Vector2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

class RectTransform : public Component {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};  // size beyond the anchors' span; the size for point anchors

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    // Fills the parent, with margins of zero.
    void Stretch();
    // Where it is now; false when the object is not under an active canvas.
    bool CanvasRect(Rect& rect) const;
    bool ScreenRect(Rect& rect) const;  // screen pixels, y down
};

// A panel of the screen layout is a rectangle that dialogs show and hide.
using Panel = RectTransform;

}  // namespace engine::ui
