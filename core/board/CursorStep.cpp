#include "board/CursorStep.h"

#include <cmath>
#include <limits>
#include <utility>

#include "board/BoardGeometry.h"

namespace hexaflip {

namespace {

// The playable cell of the smallest rank (compared in order, the first of equals winning);
// a rank of none leaves the cell out.
template <typename Rank>
std::optional<CursorCell> BestPlayable(const CellGrid& cells, Rank rank) {
    std::optional<CursorCell> best;
    std::pair<float, float> bestRank;
    for (int x = 0; x < cells.SizeX(); ++x) {
        for (int y = 0; y < cells.SizeY(); ++y) {
            if (cells.At(x, y) == CellType::Blocker)
                continue;
            const std::optional<std::pair<float, float>> r = rank(x, y);
            if (r && (!best || *r < bestRank)) {
                best = CursorCell{x, y};
                bestRank = *r;
            }
        }
    }
    return best;
}

}  // namespace

std::optional<CursorCell> CursorStep(const CellGrid& cells, CursorCell from,
                                     CursorDirection direction) {
    float wayX = 0, wayY = 0;
    switch (direction) {
        case CursorDirection::Up:
            wayY = 1;
            break;
        case CursorDirection::Down:
            wayY = -1;
            break;
        case CursorDirection::Left:
            wayX = -1;
            break;
        case CursorDirection::Right:
            wayX = 1;
            break;
    }
    // Along the zigzag row: from an even column up and across, from an odd one down.
    const int rowTurn = from.X % 2 == 0 ? 1 : -1;
    return BestPlayable(cells, [&](int x, int y) -> std::optional<std::pair<float, float>> {
        const float dx = (x - from.X) * CELL_SPACING_X;
        const float dy = (y - from.Y) * CELL_SPACING_Y;
        const float along = dx * wayX + dy * wayY;
        if (along <= 0)
            return std::nullopt;
        // In thousandths, so that equal distances are equal whatever the rounding.
        const float distance = std::round((along + std::abs(dx * wayY - dy * wayX)) * 1000);
        return std::pair{distance, y - from.Y == rowTurn ? 0.0f : 1.0f};
    });
}

std::optional<CursorCell> CursorStart(const CellGrid& cells, CellType side) {
    const float middleX = (cells.SizeX() - 1) * CELL_SPACING_X / 2;
    const float middleY = (cells.SizeY() - 1) * CELL_SPACING_Y / 2;
    return BestPlayable(cells, [&](int x, int y) -> std::optional<std::pair<float, float>> {
        const float distance =
            std::hypot(x * CELL_SPACING_X - middleX, y * CELL_SPACING_Y - middleY);
        return std::pair{cells.At(x, y) == side ? 0.0f : 1.0f, distance};
    });
}

}  // namespace hexaflip
