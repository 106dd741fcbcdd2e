#pragma once

// Where the keyboard's cursor on the board goes. Cells stand in columns of a flat-topped
// honeycomb, y growing upwards: Up and Down go to the cell above or below in the same column
// (y + 2, y - 2); Left and Right walk the zigzag row to the next column, the cell up and across
// from a column of even x (x +- 1, y + 1), down and across from an odd one (x +- 1, y - 1), so
// that Left undoes Right. A blocked or missing neighbour gives way to the nearest playable cell
// that way, nearest by the distance along the way plus the distance across it.

#include <optional>

#include "board/CellGrid.h"

namespace hexaflip {

enum class CursorDirection { Up, Down, Left, Right };

struct CursorCell {
    int X = 0, Y = 0;
    bool operator==(const CursorCell&) const = default;
};

// The playable (not blocker) cell the cursor reaches from (x, y), or none when no playable
// cell lies that way.
std::optional<CursorCell> CursorStep(const CellGrid& cells, CursorCell from,
                                     CursorDirection direction);

// Where the cursor starts on a board: the piece of `side` nearest the board's middle, else the
// playable cell nearest it; none on a board of blockers only.
std::optional<CursorCell> CursorStart(const CellGrid& cells, CellType side);

}  // namespace hexaflip
