/*
 * Picks one of two player classes by useMinimax and builds it as a temporary, so no player object
 * outlives the call.
 */
#include "ai/ComputerMove.h"

#include "ai/AiPlayer.h"
#include "ai/AiPlayerSimple.h"

namespace hexaflip {

PlayerMove ComputerMove(CellType player, DifficultyLevel difficultyLevel, bool useMinimax,
                        const CellGrid& grid, int seed, int numMovesSoFar) {
    if (useMinimax) {
        return AiPlayer(player, difficultyLevel, grid, seed, numMovesSoFar).FindBestMove();
    }
    return AiPlayerSimple(player, difficultyLevel, grid, seed).FindBestMove();
}

}  // namespace hexaflip
