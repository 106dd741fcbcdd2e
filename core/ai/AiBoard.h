#pragma once

#include <array>
#include <vector>

#include "board/CellGrid.h"
#include "board/Vocabulary.h"

namespace hexaflip {

// The computer's own copy of the board, changed in place during the search.
//
// The cells are one flat column-major array framed by a border of blockers as wide as the reach
// box (2 columns, 4 rows), so every move offset from a cell on the board lands inside the array
// and the search's inner loops need no bounds checks: a border cell is never empty and never a
// piece, which is exactly how the rules treat a cell off the board.
class AiBoard {
  public:
    static constexpr int BORDER_X = 2;
    static constexpr int BORDER_Y = 4;

    explicit AiBoard(const CellGrid& grid);

    // Recomputes both flags of NoMovesLeftForPlayer.
    void CheckForRemainingMoves();
    // The only writer of a cell by coordinates; keeps the counters equal to the cell counts.
    void SetPiece(int x, int y, CellType state);
    CellType GetPiece(int x, int y) const { return gamePieces[Index(x, y)]; }

    int SizeX() const { return boardSizeX; }
    int SizeY() const { return boardSizeY; }
    bool Contains(int x, int y) const {
        return x >= 0 && y >= 0 && x < boardSizeX && y < boardSizeY;
    }

    // The flat layout, for the search. A step of one column is Stride() cells, of one row 1.
    int Stride() const { return stride; }
    int Index(int x, int y) const { return (x + BORDER_X) * stride + (y + BORDER_Y); }
    CellType* Cells() { return gamePieces.data(); }
    const CellType* Cells() const { return gamePieces.data(); }

    // True when no cell with x + y odd is empty or holds a piece, as on every board the game
    // builds. Such cells can then never take part in a move, and the search skips their offsets.
    bool KeepsParityRule() const;

    // Element 0 for Player1, 1 for Player2: true when, at the last CheckForRemainingMoves, no
    // empty cell had a piece of that side within its reach box.
    std::array<bool, 2> NoMovesLeftForPlayer{false, false};
    // Always the counts of their cell type on the board; blockers are counted nowhere. Only
    // SetPiece and the search's own move operations change them, together with the cells.
    int numPlayer1Pieces = 0;
    int numPlayer2Pieces = 0;
    int numRemainingSquares = 0;

  private:
    int boardSizeX = 7;
    int boardSizeY = 7;
    int stride = 0;
    std::vector<CellType> gamePieces;
};

}  // namespace hexaflip
