#pragma once

#include "board/CellGrid.h"
#include "board/Random.h"
#include "board/Vocabulary.h"

namespace hexaflip {

// The weaker computer opponent: it scores every legal move one move ahead (captures, a bonus
// for cloning, and at Hard a penalty for jumping away from its own pieces), shuffles the list
// and picks from it as its difficulty says. Made for one move.
class AiPlayerSimple {
  public:
    // `player` is Player1 or Player2 (std::invalid_argument otherwise); `seed` 0 seeds from the
    // time of day (MillisecondSeed).
    AiPlayerSimple(CellType player, DifficultyLevel difficultyLevel, const CellGrid& cellGrid,
                   int seed);

    // The chosen move, or the no-move value when the side has none.
    PlayerMove FindBestMove();

    // Moves scored by the last FindBestMove.
    int ScoredMoves() const { return scoredMoves; }

  private:
    struct Candidate {
        int score;
        int sourceX;
        int sourceY;
        int destinationX;
        int destinationY;
    };

    bool Holds(int x, int y, CellType type) const { return cellGrid.At(x, y) == type; }
    int Score(int x, int y, int tx, int ty, CellType opponent) const;

    CellType player;
    DifficultyLevel difficultyLevel;
    CellGrid cellGrid;
    int boardSizeX;
    int boardSizeY;
    Random rand;
    int scoredMoves = 0;
};

}  // namespace hexaflip
