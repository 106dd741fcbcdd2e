#include "levels/LevelRating.h"

#include <array>
#include <atomic>
#include <thread>

#include "ai/ComputerMove.h"
#include "board/GameRules.h"
#include "levels/ComputerLevel.h"
#include "levels/LevelText.h"

namespace hexaflip {
namespace {

// A level without a computer level plays as the first board of a run does.
constexpr int BOARD_INITIAL_AI_LEVEL = 10;

// The order carries meaning: SummariseRating takes the first entry that wins enough as the weakest
// one, so a new entry must go in by strength.
constexpr std::array<StandIn, 6> STAND_INS = {{
    {"simple-easy", DifficultyLevel::Easy, false},
    {"simple-normal", DifficultyLevel::Normal, false},
    {"simple-hard", DifficultyLevel::Hard, false},
    {"minimax-easy", DifficultyLevel::Easy, true},
    {"minimax-normal", DifficultyLevel::Normal, true},
    {"minimax-hard", DifficultyLevel::Hard, true},
}};

}  // namespace

std::span<const StandIn> StandIns() {
    return STAND_INS;
}

RatingGame PlayRatingGame(const CellGrid& start, int level, int aiLevel, bool isBoss,
                          const StandIn& standIn, int standInSeed) {
    const ComputerOpponent computer = OpponentForAiLevel(aiLevel);
    GameRules rules(start, GameSetup{false, level, isBoss});
    RatingGame game;
    while (!rules.IsGameOver() && rules.NumberOfMoves() < MAX_RATING_MOVES) {
        const CellType mover = rules.SideToMove();
        const int moves = rules.NumberOfMoves();
        PlayerMove move;
        if (rules.InFill()) {
            move = ComputerMove(mover, DifficultyLevel::Normal, false, rules.Grid(), level + moves,
                                moves);
        } else if (mover == CellType::Player1) {
            // Never 0: that would ask for a seed from the clock.
            const int seed = standInSeed * 7919 + moves + 1;
            // The factor exceeds MAX_RATING_MOVES, so no two games share a seed: game seed 1
            // covers 7920 to 8519 and game seed 2 starts at 15839.
            move = ComputerMove(mover, standIn.difficulty, standIn.useMinimax, rules.Grid(), seed,
                                moves);
        } else {
            move = ComputerMove(mover, computer.difficulty, computer.useMinimax, rules.Grid(),
                                level + moves, moves);
        }
        if (!move.ValidMove) {
            // The side to move has no move while the other still has: the game waits forever.
            break;
        }
        rules.ApplyMove(move.SourceX, move.SourceY, move.DestinationX, move.DestinationY, mover,
                        mover == CellType::Player1 && !rules.InFill());
    }
    game.moves = rules.NumberOfMoves();
    game.finished = rules.IsGameOver();
    // A game that broke off has no result and reads as a draw; `finished` tells it from a real
    // one.
    game.winner = rules.Result() ? rules.Result()->Winner : WinType::Draw;
    return game;
}

bool LevelRating::WonBySomeStandIn() const {
    for (int count : wins) {
        if (count > 0) {
            return true;
        }
    }
    return false;
}

LevelRating SummariseRating(int level, const std::string& title, int aiLevel, bool isBoss,
                            std::span<const RatingGame> games, int gamesPerStandIn) {
    const int standIns = static_cast<int>(STAND_INS.size());
    LevelRating rating;
    rating.level = level;
    rating.title = title;
    rating.aiLevel = aiLevel;
    rating.isBoss = isBoss;
    rating.gamesPerStandIn = gamesPerStandIn;
    rating.wins.assign(standIns, 0);
    rating.unfinished.assign(standIns, 0);
    // One past the last index means "none yet", which the loop below also uses to keep the first
    // match.
    rating.difficulty = standIns;
    // Without games the shares below would divide by zero, so the level gets the worst score and
    // `games` is not read.
    if (gamesPerStandIn < 1) {
        rating.lossScore = standIns;
        return rating;
    }
    long long moves = 0;
    for (int standIn = 0; standIn < standIns; ++standIn) {
        for (int game = 0; game < gamesPerStandIn; ++game) {
            const RatingGame& result = games[static_cast<size_t>(standIn) * gamesPerStandIn + game];
            moves += result.moves;
            // An unfinished game counts as not won, yet its moves still enter the mean.
            if (!result.finished) {
                ++rating.unfinished[standIn];
            } else if (result.winner == WinType::Player1) {
                ++rating.wins[standIn];
            }
        }
        // Doubling the wins avoids rounding: of 5 games, 3 wins pass (6 >= 5) and 2 do not,
        // whereas 5 / 2 would let 2 through.
        if (rating.difficulty == standIns && 2 * rating.wins[standIn] >= gamesPerStandIn) {
            rating.difficulty = standIn;
        }
        rating.lossScore += 1.0 - static_cast<double>(rating.wins[standIn]) / gamesPerStandIn;
    }
    rating.meanMoves =
        static_cast<double>(moves) / (static_cast<double>(standIns) * gamesPerStandIn);
    return rating;
}

std::vector<LevelRating> RateLevels(const std::vector<std::string>& texts,
                                    const RatingOptions& options) {
    const int standIns = static_cast<int>(STAND_INS.size());
    const int games = options.gamesPerStandIn;
    std::vector<LevelText> levels;
    for (const auto& text : texts) {
        // Parsing comes before any thread starts, so a LevelTextError reaches the caller; thrown
        // inside a thread, it would end the program.
        levels.push_back(ReadLevelText(text));
    }

    // One task per game, in a fixed order; each thread takes the next task until none is left.
    const size_t tasks = levels.size() * standIns * games;
    // Sized in advance, so each task writes its own element and needs no lock.
    std::vector<RatingGame> results(tasks);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t task = next++; task < tasks; task = next++) {
            const size_t level = task / (standIns * games);
            const int standIn = static_cast<int>(task / games % standIns);
            const int game = static_cast<int>(task % games);
            const LevelText& text = levels[level];
            results[task] = PlayRatingGame(text.grid, static_cast<int>(level) + 1,
                                           text.aiLevel.value_or(BOARD_INITIAL_AI_LEVEL),
                                           text.isBoss, STAND_INS[standIn], game + 1);
        }
    };
    std::vector<std::thread> threads;
    // Counting starts at 1 because the calling thread works too; `jobs` of 1 or less starts no
    // extra thread.
    for (int i = 1; i < options.jobs; ++i) {
        threads.emplace_back(work);
    }
    work();
    // The threads use this function's locals by reference, and the results are complete only after
    // the last join.
    for (auto& thread : threads) {
        thread.join();
    }

    std::vector<LevelRating> ratings;
    const size_t perLevel = static_cast<size_t>(standIns) * games;
    for (size_t level = 0; level < levels.size(); ++level) {
        const LevelText& text = levels[level];
        ratings.push_back(SummariseRating(
            static_cast<int>(level) + 1, text.title, text.aiLevel.value_or(BOARD_INITIAL_AI_LEVEL),
            text.isBoss, std::span(results).subspan(level * perLevel, perLevel), games));
    }
    return ratings;
}

}  // namespace hexaflip
