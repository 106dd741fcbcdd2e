/*
 * Plays every pair of different computer levels against each other and counts the results.
 * RunLadder lays out all games as a flat list, threads take tasks from it through a shared atomic
 * counter, and PlayLadderGame plays each one until the rules end it, the move cap is reached or no
 * valid move comes back. Each outcome has its own slot and is added up only after all threads are
 * joined, so nothing needs a lock.
 */
#include "levels/ComputerLadder.h"

#include <atomic>
#include <thread>

#include "ai/ComputerMove.h"
#include "board/GameRules.h"
#include "levels/ComputerLevel.h"
#include "levels/LevelRating.h"
#include "levels/LevelShape.h"

namespace hexaflip {

std::vector<CellGrid> LadderBoards() {
    struct Shape {
        int sizeX, sizeY;
        ShapeStyle style;
    };
    constexpr Shape SHAPES[] = {{7, 13, ShapeStyle::Open},       {9, 15, ShapeStyle::Pillars},
                                {9, 17, ShapeStyle::Walls},      {11, 17, ShapeStyle::Islands},
                                {11, 19, ShapeStyle::Corridors}, {13, 19, ShapeStyle::Rings},
                                {9, 17, ShapeStyle::Open}};
    std::vector<CellGrid> boards;
    int seed = 1;
    // Seeds follow the table's order, 1 to 7, so a shape inserted in the middle gives every later
    // one another seed.
    for (const Shape& shape : SHAPES) {
        boards.push_back(GenerateLevelShape(shape.sizeX, shape.sizeY, seed++, shape.style));
    }
    return boards;
}

WinType PlayLadderGame(const CellGrid& board, int first, int second, int seed, bool& finished) {
    GameRules rules(board, GameSetup{true, 1, false});
    while (!rules.IsGameOver() && rules.NumberOfMoves() < MAX_RATING_MOVES) {
        const CellType mover = rules.SideToMove();
        const int moves = rules.NumberOfMoves();
        ComputerOpponent opponent{DifficultyLevel::Normal, false};  // the fill, as in the game
        if (!rules.InFill()) {
            opponent = OpponentForAiLevel(mover == CellType::Player1 ? first : second);
        }
        const PlayerMove move = ComputerMove(mover, opponent.difficulty, opponent.useMinimax,
                                             rules.Grid(), seed + moves, moves);
        if (!move.ValidMove) {
            break;
        }
        rules.ApplyMove(move.SourceX, move.SourceY, move.DestinationX, move.DestinationY, mover);
    }
    // Asked after the loop, so a game that ends on the last allowed move still counts as finished.
    // When it is false, RunLadder ignores the winner returned here.
    finished = rules.IsGameOver();
    return rules.Result() ? rules.Result()->Winner : WinType::Draw;
}

LadderResult RunLadder(const std::vector<CellGrid>& boards, const LadderOptions& options) {
    struct Task {
        int first, second, board, game;
    };
    std::vector<Task> tasks;
    // Ordered pairs, so each level moves first equally often. Six levels make 30 pairs; with 7
    // boards and 10 games per side that is 2100 tasks.
    for (int a = 0; a < COMPUTER_LEVELS; ++a) {
        for (int b = 0; b < COMPUTER_LEVELS; ++b) {
            if (a == b) {
                continue;
            }
            for (int board = 0; board < static_cast<int>(boards.size()); ++board) {
                for (int game = 0; game < options.gamesPerSide; ++game) {
                    tasks.push_back({a, b, board, game});
                }
            }
        }
    }
    struct Outcome {
        WinType winner = WinType::Draw;
        bool finished = false;
    };
    std::vector<Outcome> outcomes(tasks.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < tasks.size(); i = next++) {
            // The seed leaves out the two levels, so every pairing meets the same seeds. Options
            // seed 1, game 2 and board 3 give 3 * 7919 + 3 + 1 = 23761.
            const Task& task = tasks[i];
            // Never 0, which would seed from the clock.
            const int seed = StandInSeed(options.seed, task.game) * 7919 + task.board + 1;
            outcomes[i].winner = PlayLadderGame(boards[task.board], task.first, task.second, seed,
                                                outcomes[i].finished);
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

    LadderResult result;
    for (size_t i = 0; i < tasks.size(); ++i) {
        const Task& task = tasks[i];
        // Counted for both levels whatever the outcome; a finished draw adds to nothing else.
        ++result.games[task.first][task.second];
        ++result.games[task.second][task.first];
        if (!outcomes[i].finished) {
            ++result.unfinished;
        } else if (outcomes[i].winner == WinType::Player1) {
            ++result.wins[task.first][task.second];
        } else if (outcomes[i].winner == WinType::Player2) {
            ++result.wins[task.second][task.first];
        }
    }
    return result;
}

}  // namespace hexaflip
