#pragma once

#include "board/CellGrid.h"
#include "board/Vocabulary.h"

namespace hexaflip {

// One computer move on the live grid: a fresh minimax player (useMinimax) or simple player,
// asked once and dropped. `seed` 0 seeds from the clock; `numMovesSoFar` counts both sides'
// moves in this game and matters to the minimax player only. Returns the no-move value when
// `player` has no move.
PlayerMove ComputerMove(CellType player, DifficultyLevel difficultyLevel, bool useMinimax,
                        const CellGrid& grid, int seed, int numMovesSoFar);

}  // namespace hexaflip
