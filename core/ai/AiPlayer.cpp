/*
 * Chooses a move in two stages: a quick random pick is drawn first, and a search may then replace
 * it. The constructor fixes the scan direction, depth and acceptance percentage and builds offset
 * tables from its board's stride, so a board handed to Minimax needs the same stride. Minimax
 * passes a position to BitSearch or to Search, which walks the moves with ForEachMove, changes one
 * board in place through ApplyMove and TakeBackMove, and leaves the last ply to ScoreLastPly.
 * FindBestMove sets the start time and node count that the search relies on.
 */
#include "ai/AiPlayer.h"

#include <bit>
#include <optional>
#include <stdexcept>

#include "ai/BitSearch.h"
#include "ai/MillisecondSeed.h"
#include "ai/SearchControl.h"
#include "board/BoardGeometry.h"

namespace hexaflip {

AiPlayer::AiPlayer(CellType player, DifficultyLevel difficultyLevel, const CellGrid& gameBoard,
                   int seed, int movesSoFar, Clock thinkClock)
    : board(gameBoard),
      currentPlayer(player),
      numMovesSoFar(movesSoFar),
      numPlies(0),
      rand(seed != 0 ? seed : MillisecondSeed()),
      thinkingPercentage(0),
      boardSizeX(gameBoard.SizeX()),
      boardSizeY(gameBoard.SizeY()),
      clock(std::move(thinkClock)),
      parityBoard(board.KeepsParityRule()) {
    if (player != CellType::Player1 && player != CellType::Player2) {
        throw std::invalid_argument("AiPlayer: the side must be Player1 or Player2");
    }
    const int level = static_cast<int>(difficultyLevel);
    if (level < 0 || level >= static_cast<int>(AI_LEVEL_PLIES.size())) {
        throw std::invalid_argument("AiPlayer: unknown difficulty level");
    }
    numPlies = AI_LEVEL_PLIES[level];
    thinkingPercentage = AI_LEVEL_PERCENTAGES[level];

    // One draw sets both scan directions: 0 runs both upwards, 1 both downwards, 2 only the rows
    // downwards, 3 only the columns. The quick pick and the search follow it, so it decides which
    // of several equal moves is met first.
    startSearch = rand.Range(4);
    const bool columnsDown = startSearch == 1 || startSearch == 3;
    const bool rowsDown = startSearch == 1 || startSearch == 2;
    startSearchX = columnsDown ? boardSizeX - 1 : 0;
    endSearchX = columnsDown ? 0 : boardSizeX - 1;
    searchModX = columnsDown ? -1 : 1;
    startSearchY = rowsDown ? boardSizeY - 1 : 0;
    endSearchY = rowsDown ? 0 : boardSizeY - 1;
    searchModY = rowsDown ? -1 : 1;

    // Both look at Player2, whichever side this player moves for.
    const int pieces = board.numPlayer1Pieces + board.numPlayer2Pieces;
    thinkerNumStartingPieces = board.numPlayer2Pieces;
    const bool hasPieces = pieces > 0;  // with none the share is undefined and no rule uses it
    thinkerStartingPieceRatio =
        hasPieces ? static_cast<float>(board.numPlayer2Pieces) / static_cast<float>(pieces) : 0.0f;
    // The first rule that fits wins, so the boosts never add up. One Player2 piece out of 4 is a
    // share of exactly 0.25 and adds 25 even on an early move; 2 out of 4 on move 3 adds 15. The
    // result can pass 100, as in 100 + 25 = 125.
    if (hasPieces && thinkerStartingPieceRatio <= 0.25f) {
        thinkingPercentage += 25;
    } else if (numMovesSoFar < 7) {
        thinkingPercentage += 15;
    } else if (thinkerNumStartingPieces <= 3) {
        thinkingPercentage += 25;
    }

    BuildOffsetTables();
}

// Turns each (dx, dy) into a single step in the flat array, so the search adds one number instead
// of computing an index. With stride 15, the offset (1, -1) becomes 14. The tables have fixed
// sizes, so the loops must not accept more offsets than the constants in the class allow.
void AiPlayer::BuildOffsetTables() {
    const int stride = board.Stride();
    int parityCount = 0;
    int allCount = 0;
    // Destination order: column outer, row inner, both ascending.
    for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -4; dy <= 4; ++dy) {
            if ((dx == 0 && dy == 0) || !InReachBox(dx, dy)) {
                continue;
            }
            const MoveOffset offset{dx * stride + dy, dx, dy, IsJumpOffset(dx, dy)};
            allDestinations[allCount++] = offset;
            if (IsCloneOffset(dx, dy) || IsJumpOffset(dx, dy)) {
                parityDestinations[parityCount++] = offset;
            }
        }
    }
    // The conversion box: dx in -1 ... 1 with |dy| <= 1, and (0, +-2).
    int neighbourCount = 0;
    int boxCount = 0;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            if ((dx == 0 && dy == 0) || (dx != 0 && (dy == 2 || dy == -2))) {
                continue;
            }
            // The position in this table is also the bit number in ApplyMove's capture mask, so
            // TakeBackMove has to read the same table in the same order.
            allNeighbours[boxCount++] = dx * stride + dy;
            if (IsCloneOffset(dx, dy)) {
                parityNeighbours[neighbourCount++] = dx * stride + dy;
            }
        }
    }
}

std::chrono::steady_clock::time_point AiPlayer::Now() const {
    return clock ? clock() : std::chrono::steady_clock::now();
}

SearchControl AiPlayer::Control() {
    const bool columnsDown = searchModX < 0;
    const bool rowsDown = searchModY < 0;
    return {columnsDown, rowsDown, thinkingPercentage, rand, clock, startTime, searchedNodes};
}

bool AiPlayer::OutOfTime() {
    return Control().OutOfTime();
}

bool AiPlayer::Accepts(int value) {
    return Control().Accepts(value);
}

PlayerMove AiPlayer::FindBestMove() {
    startTime = Now();
    searchedNodes = 0;
    // Drawn before the search on every call, even when the search's move is used in the end.
    // Moving it would change the sequence of random draws and with it the moves a given seed
    // produces.
    const PlayerMove quick = FindOneValidMove();
    PlayerMove best;
    best.SetMove(0, 0, 0, 0);
    board.CheckForRemainingMoves();
    // The search is skipped when either side is stuck, not only the side to move, and during the
    // first two moves of the game.
    if (board.NoMovesLeftForPlayer[0] || board.NoMovesLeftForPlayer[1] || thinkingPercentage < 1 ||
        numMovesSoFar < 2) {
        return quick;
    }
    Minimax(board, numPlies, &best, NEGATIVE_INFINITY, POSITIVE_INFINITY, currentPlayer,
            General::GetOpponent(currentPlayer));
    // The search has taken back all its moves, so this counts the empty cells of the real
    // position. With a single one left the quick move is played even if the search found
    // something.
    if (best.ValidMove && board.numRemainingSquares >= 2) {
        return best;
    }
    return quick;
}

// Each clone met is returned on a draw of 1 out of 0 and 1; otherwise it is remembered and the
// scan goes on. If every draw fails, the last clone seen is returned, so a side that can clone
// never jumps here. Jumps involve no draw: without a clone, the last jump in scan order is the
// result.
PlayerMove AiPlayer::FindOneValidMove() {
    PlayerMove clone;
    PlayerMove jump;
    const CellType* cells = board.Cells();
    for (int col = 0, x = startSearchX; col < boardSizeX; ++col, x += searchModX) {
        for (int row = 0, y = startSearchY; row < boardSizeY; ++row, y += searchModY) {
            const int from = board.Index(x, y);
            if (cells[from] != currentPlayer) {
                continue;
            }
            // The clone and jump offsets, in destination order; other offsets of the window
            // are passed over.
            for (const MoveOffset& offset : parityDestinations) {
                if (cells[from + offset.delta] != CellType::Empty) {
                    continue;
                }
                if (offset.isJump) {
                    jump.SetMove(x, y, x + offset.dx, y + offset.dy);
                } else {
                    clone.SetMove(x, y, x + offset.dx, y + offset.dy);
                    if (rand.Range(2) == 1) {
                        return clone;
                    }
                }
            }
        }
    }
    return clone.ValidMove ? clone : jump;
}

int AiPlayer::Minimax(AiBoard& searchBoard, int depth, PlayerMove* move, int alpha, int beta,
                      CellType player, CellType opponent) {
    // Checked on the board passed in, which need not be the player's own. A piece or empty cell
    // with x + y odd could take part in moves that the short parity tables leave out.
    if (!searchBoard.KeepsParityRule()) {
        return Search<false>(searchBoard, depth, move, alpha, beta, player, opponent);
    }
    // BitSearch is not given the opponent, so it can stand in only when the opponent is the usual
    // one for this player.
    if (opponent == General::GetOpponent(player)) {
        if (const std::optional<int> value =
                BitSearch(searchBoard, Control(), depth, move, alpha, beta, player)) {
            return *value;
        }
    }
    // Boards too large for the bitboards.
    return Search<true>(searchBoard, depth, move, alpha, beta, player, opponent);
}

template <bool Parity>
const auto& AiPlayer::Destinations() const {
    if constexpr (Parity) {
        return parityDestinations;
    } else {
        return allDestinations;
    }
}

// Values are always from the side to move, so a child's result is negated and its window is the
// parent's, negated and swapped: (3, 8) becomes (-8, -3). Alpha is raised in place by the visitor
// and is also the return value. A side without a move therefore returns alpha untouched, which its
// parent reads as its own beta.
template <bool Parity>
int AiPlayer::Search(AiBoard& searchBoard, int depth, PlayerMove* move, int alpha, int beta,
                     CellType player, CellType opponent) {
    ++searchedNodes;
    // A node that finds the time used up returns its piece difference instead of aborting, so the
    // callers above still take back their moves and leave the board as it was.
    if (depth <= 0 || OutOfTime() || searchBoard.numRemainingSquares == 0) {
        return EvaluatePosition(searchBoard, player);
    }
    // The shortcut reports only a value. A top call at depth 1 has a move to fill in and must go
    // through the full loop below.
    if (depth == 1 && move == nullptr) {
        return ScoreLastPly<Parity>(searchBoard, alpha, beta, player, opponent);
    }
    ForEachMove<Parity>(
        searchBoard, player, [&](int x, int y, int from, int to, const MoveOffset& offset) {
            // ApplyMove may refresh these flags near the end of the game and TakeBackMove does not
            // restore them, so they are saved here.
            const auto savedFlags = searchBoard.NoMovesLeftForPlayer;
            const int captured =
                ApplyMove<Parity>(searchBoard, player, opponent, from, to, offset.isJump);
            const int value =
                -Search<Parity>(searchBoard, depth - 1, nullptr, -beta, -alpha, opponent, player);
            TakeBackMove<Parity>(searchBoard, player, opponent, from, to, offset.isJump, captured);
            searchBoard.NoMovesLeftForPlayer = savedFlags;
            // Accepts is asked only about a real improvement. A refused move leaves alpha and the
            // recorded move as they were, and the loop goes on to the next one.
            if (value > alpha && Accepts(value)) {
                alpha = value;
                if (move != nullptr) {
                    move->SetMove(x, y, x + offset.dx, y + offset.dy);
                }
            }
            return alpha >= beta;
        });
    return alpha;
}

// Visits the mover's moves in the order the search enumerates them, which keeps node counts;
// stops as soon as `visit` returns true.
template <bool Parity, typename Visit>
void AiPlayer::ForEachMove(const AiBoard& searchBoard, CellType player, Visit&& visit) const {
    // The visitor may change the board, but has to restore it before returning, because the loops
    // keep reading the same cells. Off-board destinations need no test, since border cells are
    // never empty.
    const CellType* cells = searchBoard.Cells();
    const auto& destinations = Destinations<Parity>();
    for (int col = 0, x = startSearchX; col < boardSizeX; ++col, x += searchModX) {
        int from = searchBoard.Index(x, startSearchY);
        for (int row = 0; row < boardSizeY; ++row, from += searchModY) {
            if (cells[from] != player) {
                continue;
            }
            for (const MoveOffset& offset : destinations) {
                const int to = from + offset.delta;
                if (cells[to] == CellType::Empty &&
                    visit(x, startSearchY + row * searchModY, from, to, offset)) {
                    return;
                }
            }
        }
    }
}

template <bool Parity>
int AiPlayer::ScoreLastPly(const AiBoard& searchBoard, int alpha, int beta, CellType player,
                           CellType opponent) {
    const CellType* cells = searchBoard.Cells();
    // The reply's leaf scores the board for the opponent: its negation is the mover's piece
    // difference, plus one for a clone's new piece, plus two for every capture.
    const int difference = EvaluatePosition(searchBoard, player);
    // With 5 pieces against 4 the difference is 1. A clone that captures 2 scores 1 + 1 + 4 = 6,
    // matching the 8 against 2 that playing it would give. Each reply is counted as a node, as the
    // leaf call it replaces would have been.
    ForEachMove<Parity>(searchBoard, player, [&](int, int, int, int to, const MoveOffset& offset) {
        ++searchedNodes;
        const int value =
            difference + (offset.isJump ? 0 : 1) + 2 * CountNeighbours<Parity>(cells, to, opponent);
        if (value > alpha && Accepts(value)) {
            alpha = value;
        }
        return alpha >= beta;
    });
    return alpha;
}

template <bool Parity>
int AiPlayer::CountNeighbours(const CellType* cells, int cell, CellType type) const {
    int count = 0;
    if constexpr (Parity) {
        for (int offset : parityNeighbours) {
            count += cells[cell + offset] == type ? 1 : 0;
        }
    } else {
        for (int offset : allNeighbours) {
            count += cells[cell + offset] == type ? 1 : 0;
        }
    }
    return count;
}

// Returns which neighbours were converted, one bit each in the order of the neighbour table.
template <bool Parity>
int AiPlayer::ApplyMove(AiBoard& searchBoard, CellType player, CellType opponent, int from, int to,
                        bool isJump) const {
    CellType* cells = searchBoard.Cells();
    const bool first = player == CellType::Player1;
    int& own = first ? searchBoard.numPlayer1Pieces : searchBoard.numPlayer2Pieces;
    int& other = first ? searchBoard.numPlayer2Pieces : searchBoard.numPlayer1Pieces;
    // A jump moves a piece (the counts stay); a clone adds one on an empty cell.
    if (isJump) {
        cells[from] = CellType::Empty;
    } else {
        --searchBoard.numRemainingSquares;
        ++own;
    }
    cells[to] = player;
    int captured = 0;
    int count = 0;
    // Records a conversion as bit k for entry k of the neighbour table: converting entries 0 and 3
    // gives 1 + 8 = 9. Border cells are blockers and never match the opponent.
    const auto convert = [&](int bit, int offset) {
        CellType& cell = cells[to + offset];
        if (cell == opponent) {
            cell = player;
            captured |= 1 << bit;
            ++count;
        }
    };
    if constexpr (Parity) {
        for (int k = 0; k < PARITY_NEIGHBOURS; ++k) {
            convert(k, parityNeighbours[k]);
        }
    } else {
        for (int k = 0; k < ALL_NEIGHBOURS; ++k) {
            convert(k, allNeighbours[k]);
        }
    }
    own += count;
    other -= count;
    // The full-board scan is only worth its cost near the end of the game.
    if (searchBoard.numRemainingSquares <= 4) {
        searchBoard.CheckForRemainingMoves();
    }
    return captured;
}

// Reverses ApplyMove and must be given the same Parity, squares and jump flag along with the mask
// it returned; another table would put the opponent's pieces on the wrong cells.
template <bool Parity>
void AiPlayer::TakeBackMove(AiBoard& searchBoard, CellType player, CellType opponent, int from,
                            int to, bool isJump, int captured) const {
    CellType* cells = searchBoard.Cells();
    const bool first = player == CellType::Player1;
    int& own = first ? searchBoard.numPlayer1Pieces : searchBoard.numPlayer2Pieces;
    int& other = first ? searchBoard.numPlayer2Pieces : searchBoard.numPlayer1Pieces;
    cells[to] = CellType::Empty;
    if (isJump) {
        cells[from] = player;
    } else {
        ++searchBoard.numRemainingSquares;
        --own;
    }
    // The two tables are arrays of different sizes and so of different types, which is why the
    // choice is made at compile time.
    const auto& neighbours = [this]() -> const auto& {
        if constexpr (Parity) {
            return parityNeighbours;
        } else {
            return allNeighbours;
        }
    }
    ();
    // Each pass handles the lowest set bit and then clears it: a mask of 9 restores entry 0, then
    // entry 3.
    for (int bits = captured; bits != 0; bits &= bits - 1) {
        cells[to + neighbours[std::countr_zero(static_cast<unsigned>(bits))]] = opponent;
    }
    const int count = std::popcount(static_cast<unsigned>(captured));
    own -= count;
    other += count;
}

// Plays a move by coordinates, with SetPiece keeping the counters right. Captures are only ever
// set to true, so the record has to be all false on entry. The neighbour at (-1, 1) is stored at
// [1][3].
void AiPlayer::DoMove(AiBoard& target, CellType player, int moveFromX, int moveFromY, int moveToX,
                      int moveToY, CaptureRecord& capturedSquares) const {
    if (IsJumpOffset(moveToX - moveFromX, moveToY - moveFromY)) {
        target.SetPiece(moveFromX, moveFromY, CellType::Empty);
    }
    const CellType opponent = General::GetOpponent(player);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            if (dx != 0 && (dy == 2 || dy == -2)) {
                continue;  // outside the conversion box
            }
            const int x = moveToX + dx;
            const int y = moveToY + dy;
            if (!target.Contains(x, y)) {
                continue;
            }
            if (dx == 0 && dy == 0) {
                target.SetPiece(x, y, player);
            } else if (target.GetPiece(x, y) == opponent) {
                target.SetPiece(x, y, player);
                capturedSquares[dx + 2][dy + 2] = true;
            }
        }
    }
    if (target.numRemainingSquares <= 4) {
        target.CheckForRemainingMoves();
    }
}

// Needs the same player, squares and record as the matching DoMove, and the latest move must be
// undone first. It clears each entry it uses, leaving the record ready for another DoMove.
// NoMovesLeftForPlayer keeps whatever DoMove computed.
void AiPlayer::UndoMove(AiBoard& target, CellType player, int moveFromX, int moveFromY, int moveToX,
                        int moveToY, CaptureRecord& capturedSquares) const {
    target.SetPiece(moveToX, moveToY, CellType::Empty);
    if (IsJumpOffset(moveToX - moveFromX, moveToY - moveFromY)) {
        target.SetPiece(moveFromX, moveFromY, player);
    }
    const CellType opponent = General::GetOpponent(player);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            if (!capturedSquares[dx + 2][dy + 2]) {
                continue;
            }
            capturedSquares[dx + 2][dy + 2] = false;
            if (target.Contains(moveToX + dx, moveToY + dy)) {
                target.SetPiece(moveToX + dx, moveToY + dy, opponent);
            }
        }
    }
}

// Piece difference from the player's point of view: 8 against 5 is 3 for one side and -3 for the
// other, the symmetry that negating values in Search depends on. For the two sides it reads the
// counters and scans nothing.
int AiPlayer::EvaluatePosition(const AiBoard& target, CellType player) const {
    const CellType opponent = General::GetOpponent(player);
    const auto count = [&target](CellType type) {
        switch (type) {
            case CellType::Player1:
                return target.numPlayer1Pieces;
            case CellType::Player2:
                return target.numPlayer2Pieces;
            case CellType::Empty:
                return target.numRemainingSquares;
            // Types without a counter, such as blockers, are counted cell by cell.
            default: {
                int cells = 0;
                for (int x = 0; x < target.SizeX(); ++x) {
                    for (int y = 0; y < target.SizeY(); ++y) {
                        cells += target.GetPiece(x, y) == type ? 1 : 0;
                    }
                }
                return cells;
            }
        }
    };
    return count(player) - count(opponent);
}

}  // namespace hexaflip
