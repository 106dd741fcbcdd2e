#pragma once

#include <optional>
#include <vector>

#include "ai/AiBoard.h"
#include "ai/SearchControl.h"
#include "board/Vocabulary.h"

namespace hexaflip {

// Where the playable cells of a board sit in its bitboards. Cell (x, y) with x + y even has bit
// (x * Stride + y) / 2, so the bits run column by column, each column's cells in a row, and a
// step to a neighbour is the same shift from every cell. Stride is odd and at least four rows
// longer than a column, so a step off the board lands on a bit no cell uses, or outside the words.
struct BitLayout {
    static constexpr int MAX_WORDS = 4;

    int SizeX;
    int SizeY;
    int Stride;
    int Bits;

    // The layout of a board of this size, or nothing when it does not fit MAX_WORDS words.
    static std::optional<BitLayout> For(int sizeX, int sizeY);

    int Words() const { return (Bits + 63) / 64; }
    int Bit(int x, int y) const { return (x * Stride + y) / 2; }
    int X(int bit) const { return 2 * bit / Stride; }
    int Y(int bit) const { return 2 * bit % Stride; }
    int ColumnStart(int x) const { return Bit(x, x % 2); }
    int ColumnLength(int x) const { return (SizeY - x % 2 + 1) / 2; }
};

// The instruction sets the bitboard search is built for. The widest one the processor has is
// used unless a test or a benchmark asks for another.
enum class SearchInstructions { Baseline, Popcount };

std::vector<SearchInstructions> AvailableSearchInstructions();
void UseSearchInstructions(SearchInstructions instructions);

// The search of the minimax player on bitboards of a board that keeps the parity rule: the same
// moves in the same order, the same node count, the same draws and clock readings as on the flat
// board. The board is only read. Nothing is returned when the board does not fit the bitboards.
std::optional<int> BitSearch(const AiBoard& board, const SearchControl& control, int depth,
                             PlayerMove* move, int alpha, int beta, CellType player);

}  // namespace hexaflip
