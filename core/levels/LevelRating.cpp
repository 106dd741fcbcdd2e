#include "levels/LevelRating.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <thread>

#include "ai/ComputerMove.h"
#include "board/GameRules.h"
#include "levels/ComputerLevel.h"
#include "levels/LevelText.h"

namespace hexaflip {
namespace {

// A level without a computer level plays as the first board of a run does.
constexpr int BOARD_INITIAL_AI_LEVEL = 10;

// The order matters. The index serves as the difficulty in SummariseRating, and CurveProblems
// takes the first entry for the weakest and the last for the strongest.
constexpr std::array<StandIn, 5> STAND_INS = {{
    {"simple-easy", DifficultyLevel::Easy, false},
    {"simple-normal", DifficultyLevel::Normal, false},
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
    // Stays false after the move cap or an invalid move; such a game then counts as unfinished and
    // not as a win.
    game.finished = rules.IsGameOver();
    game.winner = rules.Result() ? rules.Result()->Winner : WinType::Draw;
    return game;
}

int StandInSeed(int seed, int game) {
    return (seed - 1) * 1000 + game + 1;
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
    rating.difficulty = standIns;
    if (gamesPerStandIn < 1) {
        rating.lossScore = standIns;
        return rating;
    }
    long long moves = 0;
    for (int standIn = 0; standIn < standIns; ++standIn) {
        for (int game = 0; game < gamesPerStandIn; ++game) {
            const RatingGame& result = games[static_cast<size_t>(standIn) * gamesPerStandIn + game];
            moves += result.moves;
            if (!result.finished) {
                ++rating.unfinished[standIn];
            } else if (result.winner == WinType::Player1) {
                ++rating.wins[standIn];
            }
        }
        if (rating.difficulty == standIns && 2 * rating.wins[standIn] >= gamesPerStandIn) {
            rating.difficulty = standIn;
        }
        // Draws and unfinished games weigh as much as losses here.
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
    // All texts are read before the first thread starts, so one that throws does so while no
    // thread is running.
    std::vector<LevelText> levels;
    for (const auto& text : texts) {
        levels.push_back(ReadLevelText(text));
    }

    // One task per game, in a fixed order; each thread takes the next task until none is left.
    const size_t tasks = levels.size() * standIns * games;
    std::vector<RatingGame> results(tasks);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t task = next++; task < tasks; task = next++) {
            const size_t level = task / (standIns * games);
            const int standIn = static_cast<int>(task / games % standIns);
            const int game = static_cast<int>(task % games);
            const LevelText& text = levels[level];
            results[task] =
                PlayRatingGame(text.grid, static_cast<int>(level) + 1,
                               text.aiLevel.value_or(BOARD_INITIAL_AI_LEVEL), text.isBoss,
                               STAND_INS[standIn], StandInSeed(options.seed, game));
        }
    };
    std::vector<std::thread> threads;
    // The calling thread works too, so only jobs - 1 threads are added, and a job count of 1 or
    // less runs everything here.
    for (int i = 1; i < options.jobs; ++i) {
        threads.emplace_back(work);
    }
    work();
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

// Cuts the list by position, not by level number, so the ratings must be in level order. The last
// chapter may be shorter, and its means use its real length.
std::vector<ChapterRating> SummariseChapters(const std::vector<LevelRating>& ratings) {
    std::vector<ChapterRating> chapters;
    for (size_t first = 0; first < ratings.size(); first += LEVELS_PER_CHAPTER) {
        const size_t last = std::min(ratings.size(), first + LEVELS_PER_CHAPTER);
        ChapterRating chapter;
        chapter.chapter = static_cast<int>(first / LEVELS_PER_CHAPTER) + 1;
        chapter.firstLevel = ratings[first].level;
        chapter.lastLevel = ratings[last - 1].level;
        chapter.minAiLevel = ratings[first].aiLevel;
        chapter.maxAiLevel = ratings[first].aiLevel;
        std::vector<long long> wins(STAND_INS.size(), 0);
        long long games = 0;
        for (size_t i = first; i < last; ++i) {
            const LevelRating& rating = ratings[i];
            for (size_t s = 0; s < wins.size() && s < rating.wins.size(); ++s) {
                wins[s] += rating.wins[s];
            }
            games += rating.gamesPerStandIn;
            chapter.meanLoss += rating.lossScore;
            chapter.minAiLevel = std::min(chapter.minAiLevel, rating.aiLevel);
            chapter.maxAiLevel = std::max(chapter.maxAiLevel, rating.aiLevel);
        }
        chapter.meanLoss /= static_cast<double>(last - first);
        for (const long long count : wins) {
            chapter.winRates.push_back(games > 0 ? static_cast<double>(count) / games : 0.0);
        }
        chapters.push_back(std::move(chapter));
    }
    return chapters;
}

// Returns one sentence per departure from the wanted curve, level problems first and then chapter
// problems; an empty list means none was found.
std::vector<std::string> CurveProblems(const std::vector<LevelRating>& ratings) {
    std::vector<std::string> problems;
    // Rounds to the nearest whole percent for the messages only: 2 of 3 reads "67 %". The limits
    // are tested on the exact share.
    const auto percent = [](double share) {
        return std::to_string(static_cast<int>(share * 100 + 0.5)) + " %";
    };
    for (const LevelRating& rating : ratings) {
        if (rating.gamesPerStandIn < 1 || rating.wins.size() != STAND_INS.size()) {
            continue;
        }
        const auto share = [&](size_t standIn) {
            return static_cast<double>(rating.wins[standIn]) / rating.gamesPerStandIn;
        };
        const std::string level = "level " + std::to_string(rating.level) + ": ";
        // Exactly 80 % passes: 8 wins of 10 are enough, 7 are reported.
        if (share(STAND_INS.size() - 1) < 0.8) {
            problems.push_back(level + STAND_INS.back().name + " wins " +
                               percent(share(STAND_INS.size() - 1)) + ", below 80 %");
        }
        const double weakestNeeds = rating.level < 10 ? 0.5 : rating.level == 10 ? 0.2 : 0.0;
        if (share(0) < weakestNeeds) {
            problems.push_back(level + STAND_INS.front().name + " wins " + percent(share(0)) +
                               ", below " + percent(weakestNeeds));
        }
        int unfinished = 0;
        for (const int count : rating.unfinished) {
            unfinished += count;
        }
        if (unfinished > 0) {
            problems.push_back(level + std::to_string(unfinished) + " game(s) reached the cap of " +
                               std::to_string(MAX_RATING_MOVES) + " moves");
        }
    }
    const std::vector<ChapterRating> chapters = SummariseChapters(ratings);
    // Starts at the second chapter, as the first has none to be compared with. After a mean loss
    // of 1.20, 1.70 passes, 1.20 again is reported as no rise, and 2.10 as a rise of 0.90.
    for (size_t i = 1; i < chapters.size(); ++i) {
        const double rise = chapters[i].meanLoss - chapters[i - 1].meanLoss;
        char text[96];
        if (rise <= 0) {
            std::snprintf(text, sizeof text, "chapter %d: mean loss %.2f, not above %.2f before it",
                          chapters[i].chapter, chapters[i].meanLoss, chapters[i - 1].meanLoss);
            problems.push_back(text);
        } else if (rise > 0.8) {
            std::snprintf(text, sizeof text, "chapter %d: mean loss rises by %.2f, above 0.8",
                          chapters[i].chapter, rise);
            problems.push_back(text);
        }
    }
    return problems;
}

}  // namespace hexaflip
