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

// From the weakest to the strongest: the simple player at Easy and Normal, then the minimax
// player at each difficulty. The simple player's Hard plays as its Normal, so it is not a
// stand-in of its own.
std::span<const StandIn> StandIns();

// A repeated position ends a game, so no game should come near this; a game that does stops
// here, unfinished.
inline constexpr int MAX_RATING_MOVES = 1000;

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
    // Enough that a re-rate moves a chapter's mean loss by about 0.02, well under the campaign's
    // steps of about 0.1 from one chapter to the next.
    int gamesPerStandIn = 200;
    int jobs = 1;
    // Another seed gives the stand-ins other games: an independent re-rate.
    int seed = 1;
};

// The stand-in's seed of game `game` (from 0) under the rating seed `seed`: runs of different
// seeds share none while a run has at most 1000 games per stand-in.
int StandInSeed(int seed, int game);

// Ten levels of the campaign, each chapter ending on its boss.
inline constexpr int LEVELS_PER_CHAPTER = 10;

struct ChapterRating {
    int chapter = 0;  // counted from 1
    int firstLevel = 0;
    int lastLevel = 0;
    std::vector<double> winRates;  // per stand-in, over the chapter's games
    double meanLoss = 0;           // the mean of the levels' loss scores
    int minAiLevel = 0;
    int maxAiLevel = 0;
};

std::vector<ChapterRating> SummariseChapters(const std::vector<LevelRating>& ratings);

// What the campaign's curve aims at, one line per level or chapter that misses it: the
// strongest stand-in wins every level at least 80 % of its games; the weakest wins levels 1 to 9
// at least half and level 10 at least a fifth of its games; no game reaches the move cap; from
// one chapter to the next the mean loss rises, by 0.8 at most.
std::vector<std::string> CurveProblems(const std::vector<LevelRating>& ratings);

// Rates every level text (level n is texts[n - 1]) on `jobs` threads. The result does not
// depend on the number of threads. Throws LevelTextError for a text that cannot be read.
std::vector<LevelRating> RateLevels(const std::vector<std::string>& texts,
                                    const RatingOptions& options);

}  // namespace hexaflip
