#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>

#include "ai/AiBoard.h"
#include "board/CellGrid.h"
#include "board/Random.h"
#include "board/Vocabulary.h"

namespace hexaflip {

struct SearchControl;

// Which cells a move converted, by offset from the destination: [dx + 2][dy + 2].
using CaptureRecord = std::array<std::array<bool, 5>, 5>;

// The stronger computer opponent: a depth-limited negamax search with alpha-beta pruning on its
// own copy of the board. It refuses improving moves at random (the weaker the difficulty, the
// more often), stops thinking after AI_MAX_THINK_TIME, and falls back on a quick move early in
// the game, near its end, and whenever the search settles on nothing. Made for one move.
class AiPlayer {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr std::array<int, 3> AI_LEVEL_PERCENTAGES = {50, 75, 100};
    static constexpr std::array<int, 3> AI_LEVEL_PLIES = {2, 2, 3};
    static constexpr int NEGATIVE_INFINITY = -99999999;
    static constexpr int POSITIVE_INFINITY = 99999999;
    static constexpr int64_t AI_MAX_THINK_TIME = 4500;  // milliseconds

    // `player` is Player1 or Player2 (std::invalid_argument otherwise). `seed` 0 seeds from the
    // time of day (MillisecondSeed). `clock` measures the think time; empty means the steady clock.
    AiPlayer(CellType player, DifficultyLevel difficultyLevel, const CellGrid& gameBoard, int seed,
             int numMovesSoFar, Clock clock = {});

    // The move to play, or the no-move value when the side has none.
    PlayerMove FindBestMove();
    // The quick move: a clone whenever the side has one, picked at random along the scan order.
    PlayerMove FindOneValidMove();
    // The value of the position for `player`, who is to move. `move`, given only at the top,
    // receives the chosen move.
    int Minimax(AiBoard& board, int depth, PlayerMove* move, int alpha, int beta, CellType player,
                CellType opponent);

    void DoMove(AiBoard& board, CellType player, int moveFromX, int moveFromY, int moveToX,
                int moveToY, CaptureRecord& capturedSquares) const;
    void UndoMove(AiBoard& board, CellType player, int moveFromX, int moveFromY, int moveToX,
                  int moveToY, CaptureRecord& capturedSquares) const;
    int EvaluatePosition(const AiBoard& board, CellType player) const;

    // Calls of Minimax in the last FindBestMove: the measure of the search's work.
    int64_t SearchedNodes() const { return searchedNodes; }
    int ThinkingPercentage() const { return thinkingPercentage; }
    int StartSearch() const { return startSearch; }

    AiBoard board;

  private:
    // One destination of a source cell, in destination order.
    struct MoveOffset {
        int delta;  // in the board's flat layout
        int dx;
        int dy;
        bool isJump;
    };
    // Parity boards need only the clone and jump offsets; other boards the whole reach box.
    static constexpr int PARITY_DESTINATIONS = 18;
    static constexpr int ALL_DESTINATIONS = 36;
    static constexpr int PARITY_NEIGHBOURS = 6;
    static constexpr int ALL_NEIGHBOURS = 10;

    template <bool Parity>
    int Search(AiBoard& board, int depth, PlayerMove* move, int alpha, int beta, CellType player,
               CellType opponent);
    // A node one ply above the leaves: each reply is scored from the counters and the captures
    // it would make, without being applied. A leaf only evaluates the position, and the flags
    // the move would refresh are restored before anything reads them.
    template <bool Parity, typename Visit>
    void ForEachMove(const AiBoard& board, CellType player, Visit&& visit) const;
    template <bool Parity>
    int ScoreLastPly(const AiBoard& board, int alpha, int beta, CellType player, CellType opponent);
    template <bool Parity>
    int ApplyMove(AiBoard& board, CellType player, CellType opponent, int from, int to,
                  bool isJump) const;
    template <bool Parity>
    void TakeBackMove(AiBoard& board, CellType player, CellType opponent, int from, int to,
                      bool isJump, int captured) const;
    template <bool Parity>
    int CountNeighbours(const CellType* cells, int cell, CellType type) const;
    // The parity table when the board keeps to it, every destination otherwise.
    template <bool Parity>
    const auto& Destinations() const;

    SearchControl Control();
    bool Accepts(int value);
    bool OutOfTime();
    std::chrono::steady_clock::time_point Now() const;
    void BuildOffsetTables();

    CellType currentPlayer;
    int endSearchX = 0;
    int endSearchY = 0;
    int numMovesSoFar;
    int numPlies;
    Random rand;
    int searchModX = 1;
    int searchModY = 1;
    int startSearch = 0;
    int startSearchX = 0;
    int startSearchY = 0;
    std::chrono::steady_clock::time_point startTime{};
    int thinkerNumStartingPieces = 0;
    float thinkerStartingPieceRatio = 0.0f;
    int thinkingPercentage;
    int boardSizeX;
    int boardSizeY;

    Clock clock;
    bool parityBoard;
    int64_t searchedNodes = 0;
    std::array<MoveOffset, PARITY_DESTINATIONS> parityDestinations{};
    std::array<MoveOffset, ALL_DESTINATIONS> allDestinations{};
    std::array<int, PARITY_NEIGHBOURS> parityNeighbours{};
    std::array<int, ALL_NEIGHBOURS> allNeighbours{};
};

}  // namespace hexaflip
