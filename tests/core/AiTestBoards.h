#pragma once

#include <string>
#include <vector>

#include "board/CellGrid.h"

namespace hexaflip::testing_boards {

// A board drawn row by row (y from the top), one character per column: '.' empty, '1' and '2'
// the sides' pieces, '#' a blocker.
inline CellGrid Board(const std::vector<std::string>& rows) {
    const int sizeY = static_cast<int>(rows.size());
    const int sizeX = sizeY == 0 ? 0 : static_cast<int>(rows[0].size());
    CellGrid grid(sizeX, sizeY);
    for (int y = 0; y < sizeY; ++y) {
        for (int x = 0; x < sizeX; ++x) {
            const char c = rows[y].at(x);
            grid.Set(x, y,
                     c == '1'   ? CellType::Player1
                     : c == '2' ? CellType::Player2
                     : c == '#' ? CellType::Blocker
                                : CellType::Empty);
        }
    }
    return grid;
}

// A parity board of the given size: odd cells blockers, even cells empty.
inline CellGrid OpenBoard(int sizeX, int sizeY) {
    CellGrid grid(sizeX, sizeY);
    for (int x = 0; x < sizeX; ++x) {
        for (int y = 0; y < sizeY; ++y) {
            grid.Set(x, y, (x + y) % 2 == 0 ? CellType::Empty : CellType::Blocker);
        }
    }
    return grid;
}

}  // namespace hexaflip::testing_boards
