#pragma once

// Plain, literal forms of the two computer players: every loop checks its bounds, every leaf
// counts the whole grid, every node makes its own capture record. The tests hold the fast
// players to the same moves and the same node counts on many positions.

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "board/CellGrid.h"
#include "board/Random.h"
#include "board/Vocabulary.h"

namespace hexaflip::reference {

struct ReferenceBoard {
    explicit ReferenceBoard(const CellGrid& grid);
    void CheckForRemainingMoves();
    void SetPiece(int x, int y, CellType state);
    bool OnBoard(int x, int y) const { return x >= 0 && y >= 0 && x < sizeX && y < sizeY; }

    bool NoMovesLeftForPlayer[2] = {false, false};
    std::vector<std::vector<CellType>> gamePieces;  // [x][y]
    int numPlayer1Pieces = 0;
    int numPlayer2Pieces = 0;
    int numRemainingSquares = 0;
    int sizeX;
    int sizeY;
};

class ReferenceMinimax {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    ReferenceMinimax(CellType player, DifficultyLevel level, const CellGrid& grid, int seed,
                     int numMovesSoFar, Clock clock = {});
    PlayerMove FindBestMove();
    int64_t Nodes() const { return nodes; }
    int ThinkingPercentage() const { return thinkingPercentage; }

  private:
    PlayerMove FindOneValidMove();
    int Minimax(ReferenceBoard& board, int depth, PlayerMove* move, int alpha, int beta,
                CellType player, CellType opponent);
    void DoMove(ReferenceBoard& board, CellType player, int fx, int fy, int tx, int ty,
                std::vector<std::vector<bool>>& captured);
    void UndoMove(ReferenceBoard& board, CellType player, int fx, int fy, int tx, int ty,
                  std::vector<std::vector<bool>>& captured);
    int EvaluatePosition(const ReferenceBoard& board, CellType player) const;
    std::chrono::steady_clock::time_point Now() const;

    CellType currentPlayer;
    int numMovesSoFar;
    int numPlies;
    int thinkingPercentage;
    Random rand;
    int startSearchX = 0, endSearchX = 0, searchModX = 1;
    int startSearchY = 0, endSearchY = 0, searchModY = 1;
    ReferenceBoard board;
    Clock clock;
    std::chrono::steady_clock::time_point startTime{};
    int64_t nodes = 0;
};

PlayerMove ReferenceSimpleMove(CellType player, DifficultyLevel level, const CellGrid& grid,
                               int seed);

}  // namespace hexaflip::reference
