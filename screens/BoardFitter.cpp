#include "screens/BoardFitter.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/UiQuery.h"

namespace hexaflip {

namespace {

struct Box {
    float minX = std::numeric_limits<float>::max();
    float minY = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = std::numeric_limits<float>::lowest();
    bool empty() const { return minX > maxX; }
    float width() const { return maxX - minX; }
    float height() const { return maxY - minY; }
};

// A shrink to nothing would lose the board for good; a board this small is still seen.
constexpr float SMALLEST_SCALE = 0.05f;

}  // namespace

void BoardFitter::Fit() {
    const int screenWidth = engine::Screen::width();
    const int screenHeight = engine::Screen::height();
    if (boardRoot.childCount() == 0 || screenWidth <= 0 || screenHeight <= 0 ||
        !(viewCamera.orthographicSize > 0))
        return;

    // The board in world units as it would stand with this object neither moved nor scaled:
    // the cells' places, stable while their pictures animate.
    transform->localPosition = {0, 0, transform->localPosition.z};
    transform->localScale = {1, 1, 1};
    const engine::Vector3 origin = boardRoot.position();
    const engine::Vector3 scale = boardRoot.lossyScale();
    Box board;
    for (const engine::Transform* cell : boardRoot.children()) {
        // Blockers are not drawn: the board the player sees is its other cells.
        if (!cell->gameObject->activeSelf())
            continue;
        const engine::Vector3 p = cell->localPosition;
        board.minX = std::min(board.minX, p.x);
        board.maxX = std::max(board.maxX, p.x);
        board.minY = std::min(board.minY, p.y);
        board.maxY = std::max(board.maxY, p.y);
    }
    board.minX = origin.x + scale.x * (board.minX - CellWidth / 2);
    board.maxX = origin.x + scale.x * (board.maxX + CellWidth / 2);
    board.minY = origin.y + scale.y * (board.minY - CellHeight / 2);
    board.maxY = origin.y + scale.y * (board.maxY + CellHeight / 2);
    if (board.empty() || !(board.width() > 0) || !(board.height() > 0))
        return;

    const engine::Vector3 eye = viewCamera.transform->position();
    const float halfHeight = viewCamera.orthographicSize;
    const float halfWidth = halfHeight * static_cast<float>(screenWidth) / screenHeight;
    const float pixelsPerUnit = static_cast<float>(screenHeight) / (2 * halfHeight);
    const float viewLeft = eye.x - halfWidth;
    float left = viewLeft + Margin;
    float right = eye.x + halfWidth - Margin;
    float top = eye.y + halfHeight - Margin;
    const float bottom = eye.y - halfHeight + Margin;

    float s = SMALLEST_SCALE;
    if (screenWidth > screenHeight) {
        // Landscape: the header stands in two columns at the sides, and the board takes the
        // whole height between them, as large as that room allows.
        float columnLeft = 0, columnRight = static_cast<float>(screenWidth);
        if (header != nullptr) {
            for (const engine::ui::Rect& r : engine::ui::ShownGraphicRects(*header)) {
                if (r.center().x < screenWidth / 2.0f)
                    columnLeft = std::max(columnLeft, r.max.x);
                else
                    columnRight = std::min(columnRight, r.min.x);
            }
        }
        left = viewLeft + columnLeft / pixelsPerUnit + Margin;
        right = viewLeft + columnRight / pixelsPerUnit - Margin;
        s = std::max(std::min((right - left) / board.width(), (top - bottom) / board.height()),
                     SMALLEST_SCALE);
    } else {
        // Portrait: the board stands centred below the header, never larger than its design.
        auto fitScale = [&](float topEdge) {
            const float fitted = std::min(
                {1.0f, (right - left) / board.width(), (topEdge - bottom) / board.height()});
            return std::max(fitted, SMALLEST_SCALE);
        };
        // The header counts where it stands above the board. The board fitted below the whole
        // view is at least as wide as the one fitted below the header, so the header parts it
        // clears, the final one clears too.
        if (header != nullptr) {
            const float middle = (left + right) / 2;
            const float widest = fitScale(top) * board.width();
            const float spanLeft = (middle - widest / 2 - Margin - viewLeft) * pixelsPerUnit;
            const float spanRight = (middle + widest / 2 + Margin - viewLeft) * pixelsPerUnit;
            float headerBottom = 0;  // screen pixels from the top
            for (const engine::ui::Rect& r : engine::ui::ShownGraphicRects(*header)) {
                if (r.max.x > spanLeft && r.min.x < spanRight)
                    headerBottom = std::max(headerBottom, r.max.y);
            }
            top = std::min(top, eye.y + halfHeight - headerBottom / pixelsPerUnit - Margin);
        }
        s = fitScale(top);
    }

    const float centreX = (left + right) / 2;
    const float centreY = (top + bottom) / 2;
    const float boardCentreX = (board.minX + board.maxX) / 2;
    const float boardCentreY = (board.minY + board.maxY) / 2;
    transform->localScale = {s, s, 1};
    transform->localPosition = {centreX - s * boardCentreX, centreY - s * boardCentreY,
                                transform->localPosition.z};
}

}  // namespace hexaflip
