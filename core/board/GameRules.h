#pragma once

// The rules of play, without pictures or timing: the grid of cell types, whose turn it is, the
// automatic fill, the end of the game with its result and what it earns. A move reports what it
// did as plain events, in the order they happened; the board component animates them, a
// headless tool simply plays on.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "board/CellGrid.h"
#include "board/Vocabulary.h"

namespace hexaflip {

struct CellPosition {
    int X = 0;
    int Y = 0;

    bool operator==(const CellPosition&) const = default;
};

// The first open cell (not a blocker) with x + y odd, columns outer and rows inner; none when the
// grid keeps the parity rule.
std::optional<CellPosition> FirstParityBreak(const CellGrid& grid);

struct PieceCounts {
    int Cells = 0;  // every cell that is not a blocker
    int Player1 = 0;
    int Player2 = 0;

    bool operator==(const PieceCounts&) const = default;
};
PieceCounts CountPieces(const CellGrid& grid);

// How a game is played: by one player against the computer (the level score and the
// achievements count) or by two on one device.
struct GameSetup {
    bool TwoPlayers = false;
    int Level = 1;  // the campaign level the score is recorded for
    bool IsBossLevel = false;
};

struct GameResult {
    WinType Winner = WinType::Draw;
    PieceCounts Counts;
    std::optional<int> LevelScore;               // one-player games only
    std::vector<std::string_view> Achievements;  // one-player games only; in the order earned
    // The same position (every cell and the side to move) came for the third time: the counts
    // decided as on a full board.
    bool ByRepetition = false;
    // One-player games only: 0 for a draw or a loss, 1 for a win, 2 for a win by a clear margin
    // (at least twice the computer's cells), 3 for the whole board (no computer piece left).
    int Stars = 0;

    bool operator==(const GameResult&) const = default;
};

enum class MoveKind { Clone, Jump };

// A clone or jump offset, or none for any other offset.
std::optional<MoveKind> KindOfMove(int dx, int dy);

// The events of one move.
struct Moved {
    MoveKind Kind;
    CellPosition Source;
    CellPosition Destination;
    CellType Player;
};
struct Captured {
    CellType Player;
    CellPosition Destination;         // the piece that captured them
    std::vector<CellPosition> Cells;  // rows outer, columns inner
};
struct Counted {
    PieceCounts Counts;
};
// The other side can move: the turn flips to it.
struct TurnPassed {
    PlayerTurn Turn;
    CellType Mover;
};
// The other side cannot move: the side that moved moves again, and the turn stays.
struct FillMove {
    CellType Mover;
};
struct GameOver {
    GameResult Result;
};
using RuleEvent = std::variant<Moved, Captured, Counted, TurnPassed, FillMove, GameOver>;

class GameRules {
  public:
    // Counts the pieces, and ends the game at once when no side can reach an empty cell. Throws
    // std::invalid_argument when an open cell breaks the parity rule: on such a board the move
    // rules disagree and a game can hang.
    explicit GameRules(CellGrid grid, GameSetup setup = {});

    const CellGrid& Grid() const { return grid; }
    const GameSetup& Setup() const { return setup; }
    // What the board reports when it is made: the counts and, for a board that is already full,
    // the end of the game.
    const std::vector<RuleEvent>& OpeningEvents() const { return openingEvents; }

    PlayerTurn Turn() const { return turn; }
    // The side whose move is next: the side of the turn, or during the fill the filling side.
    CellType SideToMove() const { return sideToMove; }
    // From the move that starts the automatic fill until the other side can move again.
    bool InFill() const { return inFill; }
    bool IsGameOver() const { return result.has_value(); }
    const std::optional<GameResult>& Result() const { return result; }
    int NumberOfMoves() const { return numberOfMoves; }
    int HumanNumberOfMoves() const { return humanNumberOfMoves; }
    PieceCounts Counts() const { return CountPieces(grid); }

    // Some piece of `player` has an empty cell within its reach box.
    bool PlayerCanMakeMove(CellType player) const;
    // Every clone and jump of `player` onto an empty cell: sources in column-then-row order, the
    // destinations of each by offset, dx outer and dy inner.
    std::vector<PlayerMove> LegalMoves(CellType player) const;

    // Carries out a clone or a jump of `player` with its captures, then passes the turn, starts
    // or goes on with the fill, or ends the game. It checks neither the source nor the
    // destination: its callers do. An offset that is neither a clone nor a jump changes nothing
    // and reports nothing. `byHuman` counts the move as a human one, even when it is ignored.
    std::vector<RuleEvent> ApplyMove(int sourceX, int sourceY, int destX, int destY,
                                     CellType player, bool byHuman = false);

    // The steps of a move after its captures, on their own. ChangeTurn counts the move, then
    // passes the turn to the other side if it can move, else starts or goes on with the fill
    // for `mover`; CountScoreAndCheckGameOver counts the pieces and ends the game once no side
    // can reach an empty cell, or once a position has come for the third time.
    std::vector<RuleEvent> ChangeTurn(CellType mover);
    std::vector<RuleEvent> CountScoreAndCheckGameOver();

    // The edit mode's cycle Empty -> Blocker -> Player1 -> Player2 -> Empty, outside the rules.
    // False (and nothing changes) for a cell off the board or off the playing field.
    bool CycleCell(int x, int y);

    // How many times the position now on the board (every cell and the side to move) has come
    // in this game, this one included.
    int Occurrences() const;

  private:
    GameResult ResultOf(const PieceCounts& counts) const;
    std::string PositionKey() const;
    // Counts the position now on the board; true on its third occurrence.
    bool RecordPosition();
    std::vector<RuleEvent> EndGame(const PieceCounts& counts, bool byRepetition);

    CellGrid grid;
    GameSetup setup;
    std::vector<RuleEvent> openingEvents;
    PlayerTurn turn = PlayerTurn::Player1Turn;
    CellType sideToMove = CellType::Player1;
    bool inFill = false;
    std::optional<GameResult> result;
    int numberOfMoves = 0;
    int humanNumberOfMoves = 0;
    // The positions since the last clone: a clone adds a piece and no move removes one, so no
    // earlier position can come again.
    std::unordered_map<std::string, int> positionsSeen;
};

}  // namespace hexaflip
