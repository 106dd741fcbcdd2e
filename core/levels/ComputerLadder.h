#pragma once

// The computer levels played against each other: is a higher "#AI" level really the stronger
// opponent?

#include <array>
#include <vector>

#include "board/CellGrid.h"

namespace hexaflip {

// The computer levels a level text may name, from 0 to 5.
inline constexpr int COMPUTER_LEVELS = 6;

struct LadderOptions {
    int gamesPerSide = 10;  // per pair, board and colour
    int jobs = 1;
    int seed = 1;
};

struct LadderResult {
    // wins[a][b]: games that computer level a won against level b; games[a][b]: games they
    // played, level a on either side.
    std::array<std::array<int, COMPUTER_LEVELS>, COMPUTER_LEVELS> wins{};
    std::array<std::array<int, COMPUTER_LEVELS>, COMPUTER_LEVELS> games{};
    int unfinished = 0;
};

// The boards of the ladder: seven shapes of several sizes and styles.
std::vector<CellGrid> LadderBoards();

// One game through the game's rules: `first` plays Player1 and moves first, `second` Player2,
// each seeded with `seed` plus the moves so far; the fill as in the game.
WinType PlayLadderGame(const CellGrid& board, int first, int second, int seed, bool& finished);

// Every pair of different computer levels on every board, each level on either side. The
// result does not depend on the number of threads.
LadderResult RunLadder(const std::vector<CellGrid>& boards, const LadderOptions& options);

}  // namespace hexaflip
