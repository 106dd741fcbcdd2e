/*
 * Lays the active children out as one block of equal cells, recomputed from scratch on each call.
 * The block's size and the container's rectangle give its upper left corner, each child's index
 * gives a column and row, and the result is written into the child's RectTransform, replacing its
 * anchors, size and position.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace engine::ui {

void GridLayout::ApplyLayout() {
    if (!enabled || IsDestroyed())
        return;
    std::vector<Transform*> cells;
    // Inactive children take no cell, so the ones after them close up.
    for (Transform* child : transform->children()) {
        if (child->gameObject->activeSelf() && !child->gameObject->IsDestroyed()) {
            cells.push_back(child);
        }
    }
    if (cells.empty())
        return;
    int columns = std::max(1, columnCount);
    int count = static_cast<int>(cells.size());
    int usedColumns = std::min(columns, count);
    // Rounds up: 7 children in 3 columns take 3 rows.
    int rows = (count + columns - 1) / columns;
    // Filling by columns can use fewer of them: 4 children with columnCount 3 make 2 rows, hence 2
    // columns.
    const bool vertical = startAxis == Axis::Vertical;
    if (vertical)
        usedColumns = (count + rows - 1) / rows;

    // The container's own rectangle, measured from its pivot.
    Vector2 size{100, 100}, pivot{0.5f, 0.5f};
    UiFrame frame;
    if (ui::FrameOf(*transform, frame)) {
        // The frame's minimum is relative to the pivot, so a width of 200 starting at -50 means
        // pivot 0.25.
        size = {frame.local.width(), frame.local.height()};
        pivot = {-frame.local.min.x / std::max(size.x, 1e-6f),
                 -frame.local.min.y / std::max(size.y, 1e-6f)};
    } else if (auto* rt = gameObject->GetComponent<RectTransform>()) {
        size = rt->sizeDelta;
        pivot = rt->pivot;
    }
    Vector2 block{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                  rows * cellSize.y + (rows - 1) * spacing.y};
    // Spare room is shared out by alignment: width 400, pivot 0.5, block 300 and alignment 0.5
    // give -200 + 50 = -150.
    float left = -size.x * pivot.x + (size.x - block.x) * childAlignment.x;
    float top = size.y * (1 - pivot.y) - (size.y - block.y) * (1 - childAlignment.y);
    // The container's centre, which the children's anchors point at.
    Vector2 center{size.x * (0.5f - pivot.x), size.y * (0.5f - pivot.y)};

    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int column = vertical ? i / rows : i % columns;
        int row = vertical ? i % rows : i / columns;
        if (fromRight)
            column = usedColumns - 1 - column;
        if (fromBottom)
            row = rows - 1 - row;
        Vector2 cellCenter{left + column * (cellSize.x + spacing.x) + cellSize.x / 2,
                           top - row * (cellSize.y + spacing.y) - cellSize.y / 2};
        Transform* cell = cells[i];
        auto* rt = cell->gameObject->GetComponent<RectTransform>();
        if (!rt)
            rt = cell->gameObject->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
        rt->sizeDelta = cellSize;
        // An anchored position places the pivot, not the centre: with pivot.x 0 and a cell 100
        // wide, the offset moves 50 left.
        Vector2 offset =
            cellCenter - center +
            Vector2{(rt->pivot.x - 0.5f) * cellSize.x, (rt->pivot.y - 0.5f) * cellSize.y};
        rt->SetAnchoredPosition(offset);
    }
}

}  // namespace engine::ui
