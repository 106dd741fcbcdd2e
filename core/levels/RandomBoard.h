#pragma once

#include "board/CellGrid.h"
#include "board/GeneratedShape.h"
#include "board/Random.h"

namespace hexaflip {

// A generated board: seed 0 asks for a clock seed and a random size (9 or 11 columns, 17 or 19
// rows); any other seed gives the same 9 x 17 board every time.
CellGrid CreateRandomBoard(int seed);

// The same generator drawing from `random`; randomSize adds the two size draws first.
CellGrid CreateRandomBoard(Random& random, bool randomSize);

}  // namespace hexaflip
