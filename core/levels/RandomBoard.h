#pragma once

#include "board/CellGrid.h"
#include "board/Random.h"

namespace hexaflip {

// A generated board: seed 0 asks for a clock seed and a random size (9 or 11 columns, 17 or 19
// rows); any other seed gives the same 9 x 17 board every time.
CellGrid CreateRandomBoard(int seed);

// The same generator drawing from `random`; randomSize adds the two size draws first.
CellGrid CreateRandomBoard(Random& random, bool randomSize);

// Whether a cell stays open before the blocker groups are placed: playable parity, and outside
// the cut of the four corners (cornerCut 0 to 2).
bool IsOpenBeforeGroups(int x, int y, int sizeX, int sizeY, int cornerCut);

}  // namespace hexaflip
