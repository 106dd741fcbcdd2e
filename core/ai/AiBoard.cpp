/*
 * Holds the search's padded copy of a board and keeps its counters in step with its cells. The
 * constructor copies and counts the cells; after that, each SetPiece moves one count from the old
 * content to the new. The two whole-board scans, for stuck sides and for the parity rule, only
 * read cells.
 */
#include "ai/AiBoard.h"

#include "board/BoardGeometry.h"

namespace hexaflip {

namespace {

void Count(CellType type, int delta, AiBoard& board) {
    switch (type) {
        case CellType::Player1:
            board.numPlayer1Pieces += delta;
            break;
        case CellType::Player2:
            board.numPlayer2Pieces += delta;
            break;
        case CellType::Empty:
            board.numRemainingSquares += delta;
            break;
        default:  // blockers, and codes outside the known ones, are counted nowhere
            break;
    }
}

}  // namespace

// Everything starts as a blocker and only the board's own cells are overwritten, which leaves the
// border in place. stride has to be initialised before gamePieces, whose size uses it: a 7 by 7
// board has stride 7 + 8 = 15 and 11 * 15 = 165 cells, with (0, 0) at index 34.
AiBoard::AiBoard(const CellGrid& grid)
    : boardSizeX(grid.SizeX()),
      boardSizeY(grid.SizeY()),
      stride(grid.SizeY() + 2 * BORDER_Y),
      gamePieces(static_cast<size_t>(grid.SizeX() + 2 * BORDER_X) * stride, CellType::Blocker) {
    for (int x = 0; x < boardSizeX; ++x) {
        for (int y = 0; y < boardSizeY; ++y) {
            const CellType type = grid.At(x, y);
            gamePieces[Index(x, y)] = type;
            Count(type, 1, *this);
        }
    }
}

void AiBoard::SetPiece(int x, int y, CellType state) {
    CellType& cell = gamePieces[Index(x, y)];
    // Must come before the write: cell is a reference into the array and would otherwise already
    // hold the new state.
    Count(cell, -1, *this);
    Count(state, 1, *this);
    cell = state;
}

void AiBoard::CheckForRemainingMoves() {
    // The reach box is symmetric: a piece within the box of an empty cell has that cell within
    // its own box.
    static constexpr int MAX_REACH = 36;
    std::array<int, MAX_REACH> reach{};
    int reachCount = 0;
    for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -4; dy <= 4; ++dy) {
            if ((dx != 0 || dy != 0) && InReachBox(dx, dy)) {
                reach[reachCount++] = dx * stride + dy;
            }
        }
    }

    // Each side counts as stuck until an empty cell proves otherwise, so a full board sets both
    // flags.
    bool player1Stuck = true;
    bool player2Stuck = true;
    for (int x = 0; x < boardSizeX && (player1Stuck || player2Stuck); ++x) {
        for (int y = 0; y < boardSizeY && (player1Stuck || player2Stuck); ++y) {
            const int cell = Index(x, y);
            if (gamePieces[cell] != CellType::Empty) {
                continue;
            }
            for (int k = 0; k < reachCount; ++k) {
                const CellType near = gamePieces[cell + reach[k]];
                if (near == CellType::Player1) {
                    player1Stuck = false;
                } else if (near == CellType::Player2) {
                    player2Stuck = false;
                }
            }
        }
    }
    NoMovesLeftForPlayer = {player1Stuck, player2Stuck};
}

bool AiBoard::KeepsParityRule() const {
    for (int x = 0; x < boardSizeX; ++x) {
        // Starts at the first row with x + y odd: row 1 in column 0, row 0 in column 1.
        for (int y = (x + 1) % 2; y < boardSizeY; y += 2) {
            const CellType type = GetPiece(x, y);
            if (type == CellType::Empty || type == CellType::Player1 || type == CellType::Player2) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace hexaflip
