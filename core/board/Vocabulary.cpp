/*
 * Works out a proposed move's two flags from its coordinates alone, with no board consulted,
 * beside small helpers for absolute values and sides.
 */
#include "board/Vocabulary.h"

#include <limits>
#include <stdexcept>

namespace hexaflip {

void PlayerMove::SetMove(int32_t startX, int32_t startY, int32_t endX, int32_t endY) {
    SourceX = startX;
    SourceY = startY;
    DestinationX = endX;
    DestinationY = endY;
    // Differences of board coordinates never overflow, so plain abs is safe here.
    const int64_t dx = static_cast<int64_t>(startX) - endX;
    const int64_t dy = static_cast<int64_t>(startY) - endY;
    const int64_t ax = dx < 0 ? -dx : dx;
    const int64_t ay = dy < 0 ? -dy : dy;
    // From (4, 4) to (5, 7), ax is 1 and ay 3: a jump. To (5, 5) both are 1, so it is not.
    IsJump = (dx == 0 && ay == 4) || (ax == 2 && ay == 2) || (ax == 1 && ay == 3) ||
             (dy == 0 && ax == 2);
    ValidMove = startX != endX || startY != endY;
}

int32_t General::IntAbs(int32_t value) {
    if (value == std::numeric_limits<int32_t>::min()) {
        throw std::overflow_error("IntAbs: the most negative 32-bit value has no absolute value");
    }
    return value < 0 ? -value : value;
}

// Empty and Blocker also give Player1, so pass a side.
CellType General::GetOpponent(CellType player) {
    return player == CellType::Player1 ? CellType::Player2 : CellType::Player1;
}

}  // namespace hexaflip
