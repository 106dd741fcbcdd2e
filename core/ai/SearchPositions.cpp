/*
 * Builds a fixed list of boards by playing seeded random games. Each table row goes through Grow,
 * which generates a start shape, plays moves by the game rules until the row's plies are done or
 * the game ends, and records the grid, the side and the move count. The full list begins with the
 * middle games.
 */
#include "ai/SearchPositions.h"

#include "board/GameRules.h"
#include "board/GeneratedShape.h"
#include "board/Random.h"

namespace hexaflip {

namespace {

struct Recipe {
    const char* name;
    int sizeX;
    int sizeY;
    int cornerCut;
    int blockerGroups;
    int seed;
    int plies;
};

// Random play that prefers clones, as real games do: they keep the board filling up.
SearchPosition Grow(const Recipe& recipe) {
    // The one seed decides both the start shape and the moves played on it.
    Random random(recipe.seed);
    GameRules rules(
        GeneratedShape(random, recipe.sizeX, recipe.sizeY, recipe.cornerCut, recipe.blockerGroups));
    CellType next = CellType::Player1;
    for (int ply = 0; ply < recipe.plies && !rules.IsGameOver(); ++ply) {
        const CellType side = rules.SideToMove();
        const std::vector<PlayerMove> legal = rules.LegalMoves(side);
        std::vector<PlayerMove> clones;
        for (const PlayerMove& move : legal) {
            if (!move.IsJump) {
                clones.push_back(move);
            }
        }
        // A draw of 0 from Range(4) opens the pool to jumps as well. Without clones the draw is
        // skipped, so swapping the two conditions would shift the later draws and change the
        // positions.
        const std::vector<PlayerMove>& pool =
            !clones.empty() && random.Range(4) != 0 ? clones : legal;
        const PlayerMove& move = pool[random.Range(static_cast<int>(pool.size()))];
        rules.ApplyMove(move.SourceX, move.SourceY, move.DestinationX, move.DestinationY, side);
        // The side measured is the one after the mover, even when it then has to pass.
        next = General::GetOpponent(side);
    }
    // The move count comes from the rules, not from plies, because the game may end before the
    // row's plies are reached.
    return {recipe.name, rules.Grid(), next, rules.NumberOfMoves()};
}

// Rows fill Recipe's fields by position: the second is 9 by 17 with corner cut 1, 3 blocker
// groups, seed 12 and at most 36 plies.
constexpr Recipe MIDDLE_GAMES[] = {
    {"middle 9x17 a", 9, 17, 0, 2, 11, 30},   {"middle 9x17 b", 9, 17, 1, 3, 12, 36},
    {"middle 11x19 a", 11, 19, 0, 2, 13, 36}, {"middle 11x19 b", 11, 19, 1, 4, 14, 44},
    {"middle 11x19 c", 11, 19, 0, 0, 15, 40},
};

constexpr Recipe OTHERS[] = {
    {"opening 9x17", 9, 17, 0, 3, 21, 2},     {"opening 11x19", 11, 19, 2, 5, 22, 3},
    {"small 7x9", 7, 9, 0, 0, 33, 7},         {"small 7x11 late", 7, 11, 0, 1, 24, 22},
    {"endgame 9x17", 9, 17, 1, 3, 33, 70},    {"endgame 11x19", 11, 19, 0, 2, 26, 96},
    {"last cells 9x17", 9, 17, 0, 2, 27, 80},
};

}  // namespace

std::vector<SearchPosition> MiddleGamePositions() {
    std::vector<SearchPosition> positions;
    for (const Recipe& recipe : MIDDLE_GAMES) {
        positions.push_back(Grow(recipe));
    }
    return positions;
}

std::vector<SearchPosition> SearchPositions() {
    std::vector<SearchPosition> positions = MiddleGamePositions();
    for (const Recipe& recipe : OTHERS) {
        positions.push_back(Grow(recipe));
    }
    return positions;
}

}  // namespace hexaflip
