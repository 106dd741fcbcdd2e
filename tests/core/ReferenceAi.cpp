/*
 * Works out computer moves in a direct, unoptimised way, on a plain grid of cells with running
 * piece counters. ReferenceMinimax picks a quick move first, then searches a few plies by doing
 * and undoing moves on its one board, and falls back on the quick move when the search is skipped
 * or its result is not used. ReferenceSimpleMove scores each move one ply deep and needs no board
 * object. Both take their chances from a seeded generator, so the order and number of draws are
 * part of the result and must be kept along with the scan orders.
 */
#include "ReferenceAi.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace hexaflip::reference {

namespace {

// The twelve offsets of a jump: (0, ±4), (±2, ±2), (±1, ±3) and (±2, 0). Neighbours in a column
// are two rows apart, which is why the vertical jump spans four.
bool IsJump(int dx, int dy) {
    const int ax = std::abs(dx);
    const int ay = std::abs(dy);
    return (dx == 0 && ay == 4) || (ax == 2 && ay == 2) || (ax == 1 && ay == 3) ||
           (dy == 0 && ax == 2);
}

// The six neighbours of a cell: (0, ±2) and (±1, ±1). The simple move's scoring uses it for
// capture range too.
bool IsClone(int dx, int dy) {
    const int ax = std::abs(dx);
    const int ay = std::abs(dy);
    return (dx == 0 && ay == 2) || (ax == 1 && ay == 1);
}

// Wider than clone and jump together: it also accepts offsets with an odd sum such as (1, 0), and
// (0, 0). Among offsets with an even sum it leaves just the eighteen moves and (0, 0). Callers
// that test nothing else rely on cells with an odd x + y not being Empty.
bool InReach(int dx, int dy) {
    const int ax = std::abs(dx);
    const int ay = std::abs(dy);
    return (ax == 0 && ay <= 4) || (ax <= 2 && ay <= 3);
}

CellType Opponent(CellType player) {
    return player == CellType::Player1 ? CellType::Player2 : CellType::Player1;
}

// Seed 0: the millisecond part of the time of day.
int SeedOrClock(int seed) {
    if (seed != 0) {
        return seed;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() %
                            1000);
}

}  // namespace

ReferenceBoard::ReferenceBoard(const CellGrid& grid)
    : gamePieces(grid.SizeX(), std::vector<CellType>(grid.SizeY())),
      sizeX(grid.SizeX()),
      sizeY(grid.SizeY()) {
    for (int x = 0; x < sizeX; ++x) {
        for (int y = 0; y < sizeY; ++y) {
            gamePieces[x][y] = grid.At(x, y);
            // The counters are raised directly instead of through SetPiece, which would first take
            // off a previous piece that was never counted. Blockers go into none of the three.
            numPlayer1Pieces += grid.At(x, y) == CellType::Player1;
            numPlayer2Pieces += grid.At(x, y) == CellType::Player2;
            numRemainingSquares += grid.At(x, y) == CellType::Empty;
        }
    }
}

// Takes the old piece off its counter and puts the new one on, so the counters follow the grid
// without a rescan. Turning a Player2 piece into Player1 moves one from numPlayer2Pieces to
// numPlayer1Pieces and leaves numRemainingSquares alone. Writing the state a cell already has
// changes nothing overall.
void ReferenceBoard::SetPiece(int x, int y, CellType state) {
    const CellType old = gamePieces[x][y];
    if (old == CellType::Player1) {
        --numPlayer1Pieces;
    } else if (old == CellType::Player2) {
        --numPlayer2Pieces;
    } else if (old == CellType::Empty) {
        --numRemainingSquares;
    }
    if (state == CellType::Empty) {
        ++numRemainingSquares;
    } else if (state == CellType::Player2) {
        ++numPlayer2Pieces;
    } else if (state == CellType::Player1) {
        ++numPlayer1Pieces;
    }
    gamePieces[x][y] = state;
}

// Searches backwards from the empty cells for a piece that could reach them, which works because
// the offsets are symmetric. Both flags start as true and are cleared by the first piece found, so
// a side without pieces, or a full board, stays marked as stuck.
void ReferenceBoard::CheckForRemainingMoves() {
    NoMovesLeftForPlayer[0] = true;
    NoMovesLeftForPlayer[1] = true;
    for (int x = 0; x < sizeX; ++x) {
        for (int y = 0; y < sizeY; ++y) {
            if (!NoMovesLeftForPlayer[0] && !NoMovesLeftForPlayer[1]) {
                return;
            }
            if (gamePieces[x][y] != CellType::Empty) {
                continue;
            }
            for (int u = x - 2; u <= x + 2; ++u) {
                for (int v = y - 4; v <= y + 4; ++v) {
                    // OnBoard has to come first, since the window runs over the edges and the cell
                    // is indexed below.
                    if (!OnBoard(u, v) || !InReach(u - x, v - y)) {
                        continue;
                    }
                    if (gamePieces[u][v] == CellType::Player1) {
                        NoMovesLeftForPlayer[0] = false;
                    } else if (gamePieces[u][v] == CellType::Player2) {
                        NoMovesLeftForPlayer[1] = false;
                    }
                }
            }
        }
    }
}

ReferenceMinimax::ReferenceMinimax(CellType player, DifficultyLevel level, const CellGrid& grid,
                                   int seed, int movesSoFar, Clock thinkClock)
    : currentPlayer(player),
      numMovesSoFar(movesSoFar),
      numPlies(level == DifficultyLevel::Hard ? 3 : 2),
      thinkingPercentage(level == DifficultyLevel::Easy     ? 50
                         : level == DifficultyLevel::Normal ? 75
                                                            : 100),
      rand(SeedOrClock(seed)),
      board(grid),
      clock(std::move(thinkClock)) {
    const int sizeX = grid.SizeX();
    const int sizeY = grid.SizeY();
    // The first draw picks the corner from which all later scans start. The search replaces its
    // best move only for a strictly better one, so this direction settles ties.
    switch (rand.Range(4)) {
        case 0:
            startSearchX = 0, endSearchX = sizeX - 1, searchModX = 1;
            startSearchY = 0, endSearchY = sizeY - 1, searchModY = 1;
            break;
        case 1:
            startSearchX = sizeX - 1, endSearchX = 0, searchModX = -1;
            startSearchY = sizeY - 1, endSearchY = 0, searchModY = -1;
            break;
        case 2:
            startSearchX = 0, endSearchX = sizeX - 1, searchModX = 1;
            startSearchY = sizeY - 1, endSearchY = 0, searchModY = -1;
            break;
        default:
            startSearchX = sizeX - 1, endSearchX = 0, searchModX = -1;
            startSearchY = 0, endSearchY = sizeY - 1, searchModY = 1;
            break;
    }
    const int p2 = board.numPlayer2Pieces;
    const float ratio = static_cast<float>(p2) / static_cast<float>(board.numPlayer1Pieces + p2);
    // At most one bonus applies, and it is judged on Player2's share whichever side moves: 2
    // pieces of 8 give 0.25 and add 25, taking Normal from 75 to 100. Hard goes above 100, so the
    // search compares with >=.
    if (ratio <= 0.25f) {  // false for 0 / 0
        thinkingPercentage += 25;
    } else if (numMovesSoFar < 7) {
        thinkingPercentage += 15;
    } else if (p2 <= 3) {
        thinkingPercentage += 25;
    }
}

std::chrono::steady_clock::time_point ReferenceMinimax::Now() const {
    // An injected clock decides the time when there is one, which lets a caller hold the search's
    // time limit still.
    return clock ? clock() : std::chrono::steady_clock::now();
}

PlayerMove ReferenceMinimax::FindBestMove() {
    startTime = Now();
    // Runs before the checks below even when the search's move is returned in the end. Its coin
    // flips advance the generator, so moving it would change the search's own draws.
    PlayerMove quick = FindOneValidMove();
    PlayerMove best;
    best.SetMove(0, 0, 0, 0);
    board.CheckForRemainingMoves();
    // The search is passed over when either side is stuck or fewer than two moves have been made.
    if (board.NoMovesLeftForPlayer[0] || board.NoMovesLeftForPlayer[1] || thinkingPercentage < 1 ||
        numMovesSoFar < 2) {
        return quick;
    }
    Minimax(board, numPlies, &best, -99999999, 99999999, currentPlayer, Opponent(currentPlayer));
    // With a single empty cell left the quick move is returned, even though the search has run.
    if (best.ValidMove && board.numRemainingSquares >= 2) {
        return best;
    }
    return quick;
}

// Each clone met in scan order is returned on a coin flip; if every flip fails, the last clone
// found is used. A jump is returned only when there is no clone at all, and then it is the last
// one found. Jumps use no draw.
PlayerMove ReferenceMinimax::FindOneValidMove() {
    PlayerMove clone;
    PlayerMove jump;
    for (int x = startSearchX; x != endSearchX + searchModX; x += searchModX) {
        for (int y = startSearchY; y != endSearchY + searchModY; y += searchModY) {
            if (board.gamePieces[x][y] != currentPlayer) {
                continue;
            }
            for (int tx = x - 2; tx <= x + 2; ++tx) {
                for (int ty = y - 4; ty <= y + 4; ++ty) {
                    if (!board.OnBoard(tx, ty) || board.gamePieces[tx][ty] != CellType::Empty) {
                        continue;
                    }
                    if (IsJump(tx - x, ty - y)) {
                        jump.SetMove(x, y, tx, ty);
                    } else if (IsClone(tx - x, ty - y)) {
                        clone.SetMove(x, y, tx, ty);
                        if (rand.Range(2) == 1) {
                            return clone;
                        }
                    }
                }
            }
        }
    }
    return clone.ValidMove ? clone : jump;
}

// Negamax with alpha-beta: the value is seen from player's side, so the reply is searched with the
// sides swapped and the window negated and reversed. Only the root passes a move to fill in. A
// node that has no move, or accepts none, returns the alpha it was given.
int ReferenceMinimax::Minimax(ReferenceBoard& b, int depth, PlayerMove* move, int alpha, int beta,
                              CellType player, CellType opponent) {
    ++nodes;
    if (depth <= 0) {
        return EvaluatePosition(b, player);
    }
    // Once 4500 ms have passed, each newly entered node returns its piece difference at once, so
    // the search unwinds quickly with the values it has.
    if (std::chrono::duration_cast<std::chrono::milliseconds>(Now() - startTime).count() > 4500) {
        return EvaluatePosition(b, player);
    }
    if (b.numRemainingSquares == 0) {
        return EvaluatePosition(b, player);
    }
    // Each node has its own marks, because the moves below this one would otherwise overwrite them
    // before UndoMove reads them. UndoMove clears them, so one table serves all moves of the node.
    std::vector<std::vector<bool>> captured(5, std::vector<bool>(5, false));
    bool savedFlags[2];
    for (int x = startSearchX; x != endSearchX + searchModX; x += searchModX) {
        for (int y = startSearchY; y != endSearchY + searchModY; y += searchModY) {
            if (b.gamePieces[x][y] != player) {
                continue;
            }
            for (int tx = x - 2; tx <= x + 2; ++tx) {
                for (int ty = y - 4; ty <= y + 4; ++ty) {
                    if (!b.OnBoard(tx, ty) || b.gamePieces[tx][ty] != CellType::Empty ||
                        !InReach(tx - x, ty - y)) {
                        continue;
                    }
                    // DoMove may recompute these flags when few cells are empty, and UndoMove does
                    // not put them back.
                    savedFlags[0] = b.NoMovesLeftForPlayer[0];
                    savedFlags[1] = b.NoMovesLeftForPlayer[1];
                    DoMove(b, player, x, y, tx, ty, captured);
                    const int v = Minimax(b, depth - 1, nullptr, -beta, -alpha, opponent, player);
                    UndoMove(b, player, x, y, tx, ty, captured);
                    b.NoMovesLeftForPlayer[0] = savedFlags[0];
                    b.NoMovesLeftForPlayer[1] = savedFlags[1];
                    if (-v > alpha) {
                        // Below 100 % a better move is taken only by chance: at 75, draws of 0 to
                        // 74 accept it. Under the full window, an opponent who cannot move returns
                        // -99999999, so -v is 99999999 and is taken without a draw. The draw is
                        // made only for an improvement, which ties the random sequence to the
                        // order of the search.
                        bool accept = -v == 99999999 || thinkingPercentage >= 100;
                        if (!accept) {
                            accept = rand.Range(100) < thinkingPercentage;
                        }
                        if (accept) {
                            alpha = -v;
                            if (move != nullptr) {
                                move->SetMove(x, y, tx, ty);
                            }
                        }
                    }
                    // Checked after the undo, so the board is back as it was when the node is left
                    // early.
                    if (alpha >= beta) {
                        return alpha;
                    }
                }
            }
        }
    }
    return alpha;
}

// Empties the source for a jump, then fills the target and turns the opponent's pieces around it.
// Marks are stored at dx + 2, dy + 2, so a capture at (-1, 1) lands in captured[1][3]. It only
// sets marks, so the table must be clear on entry.
void ReferenceMinimax::DoMove(ReferenceBoard& b, CellType player, int fx, int fy, int tx, int ty,
                              std::vector<std::vector<bool>>& captured) {
    if (IsJump(tx - fx, ty - fy)) {
        b.SetPiece(fx, fy, CellType::Empty);
    }
    const CellType opponent = Opponent(player);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            if (dx != 0 && std::abs(dy) == 2) {
                continue;
            }
            if (!b.OnBoard(tx + dx, ty + dy)) {
                continue;
            }
            if (dx == 0 && dy == 0) {
                b.SetPiece(tx, ty, player);
            } else if (b.gamePieces[tx + dx][ty + dy] == opponent) {
                b.SetPiece(tx + dx, ty + dy, player);
                captured[dx + 2][dy + 2] = true;
            }
        }
    }
    // The flags are refreshed only with four or fewer empty cells; above that they keep their
    // earlier values.
    if (b.numRemainingSquares <= 4) {
        b.CheckForRemainingMoves();
    }
}

// Needs the same coordinates and marks as the DoMove it takes back. A mark left set would make the
// next undo place an opponent's piece on a cell that was never captured.
void ReferenceMinimax::UndoMove(ReferenceBoard& b, CellType player, int fx, int fy, int tx, int ty,
                                std::vector<std::vector<bool>>& captured) {
    b.SetPiece(tx, ty, CellType::Empty);
    if (IsJump(tx - fx, ty - fy)) {
        b.SetPiece(fx, fy, player);
    }
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            if (captured[dx + 2][dy + 2]) {
                captured[dx + 2][dy + 2] = false;
                if (b.OnBoard(tx + dx, ty + dy)) {
                    b.SetPiece(tx + dx, ty + dy, Opponent(player));
                }
            }
        }
    }
}

// Counts from the grid, not the counters. The result changes sign with the side, as negamax needs:
// 12 pieces against 9 is 3 for one and -3 for the other.
int ReferenceMinimax::EvaluatePosition(const ReferenceBoard& b, CellType player) const {
    const CellType opponent = Opponent(player);
    int own = 0;
    int other = 0;
    for (int x = 0; x < b.sizeX; ++x) {
        for (int y = 0; y < b.sizeY; ++y) {
            own += b.gamePieces[x][y] == player;
            other += b.gamePieces[x][y] == opponent;
        }
    }
    return own - other;
}

PlayerMove ReferenceSimpleMove(CellType player, DifficultyLevel level, const CellGrid& grid,
                               int seed) {
    Random rand(SeedOrClock(seed));
    const CellType opponent = Opponent(player);
    const int sx = grid.SizeX();
    const int sy = grid.SizeY();
    struct Entry {
        int score, x, y, tx, ty;
    };
    std::vector<Entry> list;
    // Rows are the outer loop here, unlike in the minimax scans. The list order goes into the
    // shuffle, so swapping the loops would change the chosen move.
    for (int y = 0; y < sy; ++y) {
        for (int x = 0; x < sx; ++x) {
            if (grid.At(x, y) != player) {
                continue;
            }
            for (int ty = std::max(0, y - 4); ty <= std::min(sy - 1, y + 4); ++ty) {
                for (int tx = std::max(0, x - 2); tx <= std::min(sx - 1, x + 2); ++tx) {
                    if (!InReach(tx - x, ty - y) || grid.At(tx, ty) != CellType::Empty) {
                        continue;
                    }
                    int score = IsClone(tx - x, ty - y) ? 1 : 0;
                    // On Hard a jump loses a point for each own piece near the source that also
                    // neighbours the target. Jumping from (4, 4) to (6, 4) past own pieces at (5,
                    // 3) and (5, 5) starts at -2.
                    if (level == DifficultyLevel::Hard && IsJump(tx - x, ty - y)) {
                        for (int u = std::max(0, x - 1); u <= std::min(sx - 1, x + 1); ++u) {
                            for (int v = std::max(0, y - 2); v <= std::min(sy - 1, y + 2); ++v) {
                                if (grid.At(u, v) == player && (u != x || v != y) &&
                                    IsClone(u - tx, v - ty)) {
                                    --score;
                                }
                            }
                        }
                    }
                    for (int u = std::max(0, tx - 1); u <= std::min(sx - 1, tx + 1); ++u) {
                        for (int v = std::max(0, ty - 2); v <= std::min(sy - 1, ty + 2); ++v) {
                            // Each opponent's piece next to the target would be captured, so a
                            // clone that takes three scores 4.
                            if (grid.At(u, v) == opponent && IsClone(u - tx, v - ty)) {
                                ++score;
                            }
                        }
                    }
                    list.push_back({score, x, y, tx, ty});
                }
            }
        }
    }
    PlayerMove move;
    move.SetMove(0, 0, 0, 0);
    const int n = static_cast<int>(list.size());
    if (n == 0) {
        return move;
    }
    for (int k = 0; k < n; ++k) {
        // The partner index runs from 0 to n - 2: with five entries it is 0 to 3. With a single
        // entry Range(0) gives 0 without a draw, and the entry is swapped with itself.
        const int r = rand.Range(n - 1);
        const Entry swap = list[k];
        list[k] = list[r];
        list[r] = swap;
    }
    int best = -255;
    int choice = -1;
    for (int i = 0; i < n; ++i) {
        if (list[i].score > best) {
            // The first entry beats -255 and is taken without a draw, so choice is set on every
            // level. Easy then takes a better entry only one time in four. Equal scores do not
            // replace the choice, so the shuffle decides between them.
            if (level != DifficultyLevel::Easy || i == 0 || rand.Range(4) == 1) {
                choice = i;
                best = list[i].score;
            }
        }
    }
    move.SetMove(list[choice].x, list[choice].y, list[choice].tx, list[choice].ty);
    return move;
}

}  // namespace hexaflip::reference
