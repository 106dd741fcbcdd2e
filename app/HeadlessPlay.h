#pragma once

// A game played to its end without anyone at the screen: one first move pressed as a player
// would, then frames as fast as the machine allows while the computer plays both sides.

#include <cstdint>
#include <optional>
#include <string>

#include "board/Vocabulary.h"

namespace engine {
class Engine;
}

namespace hexaflip {

struct GameOverReport {
    int Player1 = 0;
    int Player2 = 0;
    WinType Winner = WinType::Draw;
    int Moves = 0;
};

// Presses a piece of Player1 and then an empty neighbour of it: a legal clone. False when the
// board has no such move or a press did not reach its cell.
bool PressFirstMove(engine::Engine& engine);

// True once the game-over dialog has opened: the board's winner sequence has handed the end of
// the game to the game play manager.
bool GameOverShown();

// The result as the screen shows it: the counts in the score labels, the winner they make, and
// the moves made on the board.
GameOverReport ReadGameOver();

// Runs frames of `frameSeconds` until the game-over dialog opens; nothing when `maxFrames` pass
// first (a board on which neither side can move never ends).
std::optional<GameOverReport> RunUntilGameOver(engine::Engine& engine, float frameSeconds,
                                               int64_t maxFrames);

// "game over: player1 P1 player2 P2 winner Draw|Player1|Player2 moves M"
std::string FormatGameOver(const GameOverReport& report);

}  // namespace hexaflip
