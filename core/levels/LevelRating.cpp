#include "levels/LevelRating.h"

#include <array>
#include <atomic>
#include <thread>

#include "ai/ComputerMove.h"
#include "board/BoardGeometry.h"
#include "levels/BoardReach.h"
#include "levels/ComputerLevel.h"
#include "levels/LevelText.h"

namespace hexaflip {
namespace {

// A level without a computer level plays as the first board of a run does.
constexpr int BOARD_INITIAL_AI_LEVEL = 10;

constexpr std::array<StandIn, 6> STAND_INS = {{
    {"simple-easy", DifficultyLevel::Easy, false},
    {"simple-normal", DifficultyLevel::Normal, false},
    {"simple-hard", DifficultyLevel::Hard, false},
    {"minimax-easy", DifficultyLevel::Easy, true},
    {"minimax-normal", DifficultyLevel::Normal, true},
    {"minimax-hard", DifficultyLevel::Hard, true},
}};

bool IsFull(const CellGrid& grid) {
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            if (grid.At(x, y) == CellType::Empty) {
                return false;
            }
        }
    }
    return true;
}

// A clone or a jump with its captures; false for any other offset, which changes nothing.
bool ApplyMove(CellGrid& grid, const PlayerMove& move, CellType side) {
    const int dx = move.DestinationX - move.SourceX;
    const int dy = move.DestinationY - move.SourceY;
    if (IsJumpOffset(dx, dy)) {
        grid.Set(move.SourceX, move.SourceY, CellType::Empty);
    } else if (!IsCloneOffset(dx, dy)) {
        return false;
    }
    grid.Set(move.DestinationX, move.DestinationY, side);
    const CellType opponent = General::GetOpponent(side);
    for (const Offset& offset : CLONE_OFFSETS) {
        const int x = move.DestinationX + offset.dx;
        const int y = move.DestinationY + offset.dy;
        if (grid.Contains(x, y) && grid.At(x, y) == opponent) {
            grid.Set(x, y, side);
        }
    }
    return true;
}

WinType Winner(const CellGrid& grid) {
    int counts[4] = {0, 0, 0, 0};
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            ++counts[static_cast<int>(grid.At(x, y))];
        }
    }
    const int p1 = counts[static_cast<int>(CellType::Player1)];
    const int p2 = counts[static_cast<int>(CellType::Player2)];
    return p1 > p2 ? WinType::Player1 : p2 > p1 ? WinType::Player2 : WinType::Draw;
}

}  // namespace

std::span<const StandIn> StandIns() {
    return STAND_INS;
}

RatingGame PlayRatingGame(const CellGrid& start, int level, int aiLevel, const StandIn& standIn,
                          int standInSeed) {
    const ComputerOpponent computer = OpponentForAiLevel(aiLevel);
    CellGrid grid = start;
    RatingGame game;
    CellType mover = CellType::Player1;
    bool filling = false;
    while (!IsFull(grid) && game.moves < MAX_RATING_MOVES) {
        PlayerMove move;
        if (filling) {
            move = ComputerMove(mover, DifficultyLevel::Normal, false, grid, level + game.moves,
                                game.moves);
        } else if (mover == CellType::Player1) {
            // Never 0: that would ask for a seed from the clock.
            const int seed = standInSeed * 7919 + game.moves + 1;
            move =
                ComputerMove(mover, standIn.difficulty, standIn.useMinimax, grid, seed, game.moves);
        } else {
            move = ComputerMove(mover, computer.difficulty, computer.useMinimax, grid,
                                level + game.moves, game.moves);
        }
        if (!move.ValidMove || !ApplyMove(grid, move, mover)) {
            // Neither side can move while cells are empty: the game waits forever.
            return game;
        }
        ++game.moves;
        const CellType other = General::GetOpponent(mover);
        if (SideHasMove(grid, other)) {
            mover = other;
            filling = false;
        } else {
            filling = true;
        }
    }
    game.finished = IsFull(grid);
    game.winner = Winner(grid);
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
            results[task] = PlayRatingGame(text.grid, static_cast<int>(level) + 1,
                                           text.aiLevel.value_or(BOARD_INITIAL_AI_LEVEL),
                                           STAND_INS[standIn], game + 1);
        }
    };
    std::vector<std::thread> threads;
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

}  // namespace hexaflip
