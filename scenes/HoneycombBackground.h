#pragma once

// Draws the honeycomb of its object's sprite renderer for the window's shape, again whenever
// the shape changes, so that the background scaler's stretch keeps the cells regular. Added
// before the scaler, it runs first in each frame.

#include "engine/Component.h"

namespace hexaflip {

class HoneycombBackground : public engine::Component {
  public:
    void Awake() override { Redraw(); }
    void Update() override;

  private:
    void Redraw();

    float drawnAspect_ = 0;
};

}  // namespace hexaflip
