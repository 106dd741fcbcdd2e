#pragma once

#include <string>
#include <vector>

#include "board/CellGrid.h"
#include "board/Vocabulary.h"

namespace hexaflip {

// A board with the side to move and the number of moves made to reach it.
struct SearchPosition {
    std::string name;
    CellGrid grid;
    CellType side;
    int movesSoFar;
};

// The fixed positions on which the computer opponent is measured and its signature is taken:
// small and large boards, openings, middle games and endgames. Each is grown from a generated
// start board by seeded random play, so the set is the same on every platform.
std::vector<SearchPosition> SearchPositions();

// The middle games of the two largest board sizes, the search's heaviest ordinary work.
std::vector<SearchPosition> MiddleGamePositions();

}  // namespace hexaflip
