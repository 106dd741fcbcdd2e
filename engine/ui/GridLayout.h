#pragma once

// Places the active children of a UI object in a grid of equal cells, row by row from the
// start corner (or column by column, with the vertical start axis: then columnCount columns
// share the children, each filled top to bottom before the next). The block of cells is aligned
// inside the object's rectangle by childAlignment (0, 1 is the upper left). Children keep their own
// scale, so a child scaled to 0 keeps its cell.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class GridLayout final : public Component {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };

    int columnCount = 1;
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 childAlignment{0, 1};

    // Runs before every frame is drawn and whenever a child's rectangle is asked for.
    void ApplyLayout();
};

}  // namespace engine::ui
