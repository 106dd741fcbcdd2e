#pragma once

#include <span>
#include <string>
#include <vector>

#include "board/CellGrid.h"
#include "board/Vocabulary.h"

namespace hexaflip {

// A computer player standing in for a human of some strength.
struct StandIn {
    const char* name;
    DifficultyLevel difficulty;
    bool useMinimax;
};

// From the weakest to the strongest: the simple player at each difficulty, then the minimax
// player at each difficulty.
std::span<const StandIn> StandIns();

// Games that only jump back and forth never fill the board; they stop here, unfinished.
inline constexpr int MAX_RATING_MOVES = 600;

struct RatingGame {
    bool finished = false;  // the game came to its end
    WinType winner = WinType::Draw;
    int moves = 0;
};

// One game of a level, through the game's rules: the stand-in plays Player1 and moves first,
// the level's computer plays Player2 with the game's seeds (level number + moves so far), and
// the automatic fill moves with the simple player at Normal, as in the game. `standInSeed`
// varies the stand-in's play between games. Throws std::invalid_argument for a board that
// breaks the parity rule.
RatingGame PlayRatingGame(const CellGrid& start, int level, int aiLevel, bool isBoss,
                          const StandIn& standIn, int standInSeed);

struct LevelRating {
    int level = 0;  // counted from 1
    std::string title;
    int aiLevel = 0;
    bool isBoss = false;
    std::vector<int> wins;        // per stand-in
    std::vector<int> unfinished;  // per stand-in
    int gamesPerStandIn = 0;
    double meanMoves = 0;
    // The index of the weakest stand-in that wins at least half its games, or StandIns().size()
    // when none does.
    int difficulty = 0;
    // Summed over the stand-ins, the share of games not won: 0 when every stand-in wins every
    // game, StandIns().size() when none ever wins. A finer view of the same curve.
    double lossScore = 0;

    bool WonBySomeStandIn() const;
};

// The rating of one level from its games, stand-in by stand-in: games[s * gamesPerStandIn + g]
// is game g of stand-in s.
LevelRating SummariseRating(int level, const std::string& title, int aiLevel, bool isBoss,
                            std::span<const RatingGame> games, int gamesPerStandIn);

struct RatingOptions {
    int gamesPerStandIn = 16;
    int jobs = 1;
};

// Rates every level text (level n is texts[n - 1]) on `jobs` threads. The result does not
// depend on the number of threads. Throws LevelTextError for a text that cannot be read.
std::vector<LevelRating> RateLevels(const std::vector<std::string>& texts,
                                    const RatingOptions& options);

}  // namespace hexaflip
