#pragma once

#include <utility>
#include <vector>

#include "board/CellGrid.h"

namespace hexaflip {

// The open cells (not blockers, not pieces) that no piece can ever reach by clone and jump steps
// over open cells. A board with such a cell never fills, so its game never ends.
std::vector<std::pair<int, int>> UnreachableOpenCells(const CellGrid& grid);

// Whether `side`'s pieces could walk to every cell that is not a blocker, over cells that are
// not blockers: false when the board splits into regions the side never enters.
bool SideReachesWholeBoard(const CellGrid& grid, CellType side);

}  // namespace hexaflip
