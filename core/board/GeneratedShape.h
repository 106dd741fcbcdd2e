#pragma once

// The shape of a generated board, for the random board generator and for anything else that
// grows boards the way the generator does (the search's measuring positions).

#include "board/CellGrid.h"
#include "board/Random.h"

namespace hexaflip {

// Whether a cell stays open before the blocker groups are placed: playable parity, and outside
// the cut of the four corners (cornerCut 0 to 2).
bool IsOpenBeforeGroups(int x, int y, int sizeX, int sizeY, int cornerCut);

// A board of this size with its corners cut, `groups` blocker groups drawn from `random` (each
// mirrored both ways) and the four start pieces.
CellGrid GeneratedShape(Random& random, int sizeX, int sizeY, int cornerCut, int groups);

}  // namespace hexaflip
