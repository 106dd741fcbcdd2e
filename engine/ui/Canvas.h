#pragma once

// The root of a user interface. Its reference size is the design size in canvas units; the
// canvas scales uniformly so that the reference fits the window, and the spare room on the
// longer side extends the canvas. Canvases draw over the scene, lower sortOrder first.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class Canvas : public Component {
  public:
    // Portrait, the shape of a phone held upright.
    Vector2 referenceSize{1080, 1920};
    // When set, the design size in a window wider than tall: a header laid out for a phone
    // held upright would otherwise shrink to a third in a landscape window.
    Vector2 landscapeReferenceSize{0, 0};
    int sortOrder = 0;

    Vector2 activeReferenceSize() const;  // the one of the two that fits the window's shape
    float scaleFactor() const;            // screen pixels per canvas unit
    Vector2 size() const;                 // the canvas in canvas units, covering the whole window
};

}  // namespace engine::ui
