#pragma once

#include <array>

namespace hexaflip {

// Cells with x + y odd are blockers on every board; the offsets below rely on it.
struct Offset {
    int dx;
    int dy;
};

// The six neighbours: also the neighbourhood in which a moved piece converts opponents.
inline constexpr std::array<Offset, 6> CLONE_OFFSETS = {
    {{0, 2}, {0, -2}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

// The ring at distance two.
inline constexpr std::array<Offset, 12> JUMP_OFFSETS = {{{0, 4},
                                                         {0, -4},
                                                         {1, 3},
                                                         {1, -3},
                                                         {-1, 3},
                                                         {-1, -3},
                                                         {2, 2},
                                                         {2, -2},
                                                         {-2, 2},
                                                         {-2, -2},
                                                         {2, 0},
                                                         {-2, 0}}};

constexpr bool IsCloneOffset(int dx, int dy) {
    for (const auto& offset : CLONE_OFFSETS) {
        if (offset.dx == dx && offset.dy == dy) {
            return true;
        }
    }
    return false;
}

constexpr bool IsJumpOffset(int dx, int dy) {
    for (const auto& offset : JUMP_OFFSETS) {
        if (offset.dx == dx && offset.dy == dy) {
            return true;
        }
    }
    return false;
}

// The reach box: (0, dy) with |dy| <= 4, and (dx, dy) with |dx| <= 2 and |dy| <= 3. It also holds
// offsets with dx + dy odd, which land on blockers on a board that keeps the parity rule.
constexpr bool InReachBox(int dx, int dy) {
    const int ax = dx < 0 ? -dx : dx;
    const int ay = dy < 0 ? -dy : dy;
    return (ax == 0 && ay <= 4) || (ax <= 2 && ay <= 3);
}

// Where cell (x, y) is drawn, in board units.
inline constexpr float CELL_SPACING_X = 0.72f;
inline constexpr float CELL_SPACING_Y = 0.42f;

}  // namespace hexaflip
