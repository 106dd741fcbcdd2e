#pragma once

// A game played to its end without anyone at the screen: one first move pressed as a player
// would, then frames as fast as the machine allows while the computer plays both sides.

#include <cstdint>
#include <iosfwd>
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
    // The same position came back a third time: the board need not be full.
    bool ByRepetition = false;
};

// Presses a piece of Player1 and then an empty neighbour of it, a legal clone, or where no piece
// can clone, an empty cell two steps away: a legal jump. False when the board has no such move
// or a press did not reach its cell.
bool PressFirstMove(engine::Engine& engine);

// The result of the board's game as its rules found it; none before the end of the game.
std::optional<GameOverReport> ReadGameOver();

// Notices the game-over moment: the board's winner sequence handing the result to the game play
// manager (ShowWinner). Checked once after each frame; it follows the game play manager of
// whichever game scene is loaded.
class GameOverWatch {
  public:
    GameOverWatch() = default;
    GameOverWatch(const GameOverWatch&) = delete;
    GameOverWatch& operator=(const GameOverWatch&) = delete;
    ~GameOverWatch();

    // The result at the game-over moment; nothing before it.
    std::optional<GameOverReport> Check();

  private:
    bool gameOver = false;
};

// Far beyond a real game (a few hundred moves): a game in which both sides only jump ends when a
// position comes for the third time, so a game that gets here is a fault.
inline constexpr int MAX_HEADLESS_MOVES = 1000;

struct PlayOutcome {
    std::optional<GameOverReport> report;  // set at the game-over moment
    std::string failure;                   // otherwise, why the game did not get there
};

// Runs frames of `frameSeconds` until the game-over moment, or until the game runs past
// MAX_HEADLESS_MOVES or `maxFrames`, or the program is told to quit. (A game in which neither
// side can move ends on the board itself, by the counts.)
PlayOutcome RunUntilGameOver(engine::Engine& engine, float frameSeconds, int64_t maxFrames);

// "game over: player1 P1 player2 P2 winner Draw|Player1|Player2 moves M"
std::string FormatGameOver(const GameOverReport& report);
// Writes that line to `out`, and to `err` a note when the game ended by repetition.
void PrintGameOver(const GameOverReport& report, std::ostream& out, std::ostream& err);

// The whole headless game: waits for the game scene's board, presses the first move, plays to
// the end and writes the result line to `out`. Returns 0, or 1 with one line on `err` when the
// game cannot be played to its end.
int PlayHeadlessGame(engine::Engine& engine, std::ostream& out, std::ostream& err);

}  // namespace hexaflip
