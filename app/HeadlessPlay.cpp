/*
 * Plays one game to its end by stepping the engine itself, then writes the result as a single
 * line. PlayHeadlessGame waits until a board is built and it is player 1's turn, presses one move,
 * and runs frames until the game is over or a limit is reached. GameOverWatch learns of the end
 * through a listener on the current GamePlayManager, and ReadGameOver then takes the figures from
 * the board's rules. The manager singletons are the shared state; they may be null before their
 * scene is loaded, so they are looked up again where they are needed.
 */
#include "app/HeadlessPlay.h"

#include <optional>
#include <ostream>

#include "board/BoardGeometry.h"
#include "engine/Engine.h"
#include "play/BoardManager.h"
#include "play/CellController.h"
#include "screens/GamePlayManager.h"
#include "session/GameManager.h"

namespace hexaflip {

namespace {

// Game time per frame, not real time: nothing here sleeps, so the 600 start frames are 10 s on the
// game's clock however fast they run.
constexpr float FRAME_SECONDS = 1.0f / 60;
// The start-up scene opens the game scene after 2 s; its board follows in its first frame.
constexpr int64_t START_FRAMES = 10 * 60;
// Far beyond any real game, even one played at the normal speed of time.
constexpr int64_t GAME_FRAMES = 2'000'000;
// How often the move limit is checked.
constexpr int64_t MOVE_CHECK_FRAMES = 60;

// These words are part of the fixed result line, so they are not translated.
const char* WinnerName(WinType winner) {
    switch (winner) {
        case WinType::Player1:
            return "Player1";
        case WinType::Player2:
            return "Player2";
        case WinType::Draw:
            break;
    }
    return "Draw";
}

// The managers can exist before the grid does, hence the size test. The turn matters because
// PressFirstMove moves a piece of player 1.
bool BoardReady() {
    const GamePlayManager* play = GamePlayManager::instance;
    const BoardManager* board = BoardManager::instance;
    return play != nullptr && board != nullptr && board->GetBoard().SizeX() > 0 &&
           board->Turn() == PlayerTurn::Player1Turn;
}

// Meant for when the wait for BoardReady has failed. The tests run from the earliest cause to the
// latest, and the last line is what remains when none of them matched.
std::string WhyNoGame() {
    if (GameManager::instance != nullptr && GameManager::instance->levelDataDamaged())
        return "the level resource cannot be read (" + GameManager::instance->damagedDataDetail() +
               ")";
    const GamePlayManager* play = GamePlayManager::instance;
    if (play == nullptr)
        return "the game scene did not open";
    if (play->DialogOutOfLives != nullptr && play->DialogOutOfLives->activeInHierarchy())
        return "no hearts are left to start a single-player game";
    return "the board of the requested level could not be built";
}

}  // namespace

bool PressFirstMove(engine::Engine& engine) {
    BoardManager* board = BoardManager::instance;
    if (board == nullptr)
        return false;
    const CellControllerGrid& cells = board->GetBoard();
    // A generated board can wall every piece in, so that only a jump leaves; a clone is
    // preferred where there is one.
    const auto pressMoveBy = [&](const auto& offsets) -> std::optional<bool> {
        // The scan order is fixed, so the same board gets the same first move. The result has
        // three states: nullopt when no piece has such a move, true when the move was made, false
        // when a press failed.
        for (int x = 0; x < cells.SizeX(); ++x) {
            for (int y = 0; y < cells.SizeY(); ++y) {
                CellController* piece = cells.At(x, y);
                if (piece == nullptr || piece->CellType != CellType::Player1)
                    continue;
                for (const Offset& offset : offsets) {
                    // Must come before At, since an offset from a piece at the edge can point
                    // outside the grid.
                    if (!cells.Contains(x + offset.dx, y + offset.dy))
                        continue;
                    CellController* target = cells.At(x + offset.dx, y + offset.dy);
                    if (target == nullptr || target->CellType != CellType::Empty)
                        continue;
                    const int movesBefore = board->NumberOfMoves();
                    // The order matters: the first press picks the piece, the second its target.
                    // The move count rising by exactly one confirms that the board accepted the
                    // move.
                    return engine.Press(piece->gameObject) && engine.Press(target->gameObject) &&
                           board->NumberOfMoves() == movesBefore + 1;
                }
            }
        }
        return std::nullopt;
    };
    // A clone that was found but failed returns false here and is not retried as a jump; jumps are
    // tried only when no clone exists.
    if (const std::optional<bool> cloned = pressMoveBy(CLONE_OFFSETS))
        return *cloned;
    return pressMoveBy(JUMP_OFFSETS).value_or(false);
}

std::optional<GameOverReport> ReadGameOver() {
    const BoardManager* board = BoardManager::instance;
    const GameRules* rules = board ? board->Rules() : nullptr;
    if (!rules || !rules->Result())
        return std::nullopt;
    const GameResult& result = *rules->Result();
    return GameOverReport{result.Counts.Player1, result.Counts.Player2, result.Winner,
                          rules->NumberOfMoves(), result.ByRepetition};
}

// The listener holds `this`, so it must be removed before the watch goes away, or a later game
// over would call into a dead object.
GameOverWatch::~GameOverWatch() {
    if (GamePlayManager::instance)
        GamePlayManager::instance->GameOverListener = nullptr;
}

std::optional<GameOverReport> GameOverWatch::Check() {
    // A reloaded game scene brings a new game play manager without a listener.
    if (GamePlayManager* play = GamePlayManager::instance; play && !play->GameOverListener)
        play->GameOverListener = [this](WinType) { gameOver = true; };
    if (!gameOver)
        return std::nullopt;
    // Cleared so that one game over is reported once; the next Check waits for the listener to
    // fire again.
    gameOver = false;
    return ReadGameOver();
}

PlayOutcome RunUntilGameOver(engine::Engine& engine, float frameSeconds, int64_t maxFrames) {
    GameOverWatch watch;
    for (int64_t frame = 0; frame < maxFrames; ++frame) {
        engine.Frame(frameSeconds);
        // Checked before the quit request, so a game that ends in the same frame as a quit still
        // yields its result.
        if (auto report = watch.Check())
            return {report, ""};
        if (engine.quitRequested())
            return {std::nullopt, "stopped before the game was over"};
        // The limit is tested on frames 0, 60, 120 and so on, so a game may run somewhat past it
        // before it is stopped.
        if (frame % MOVE_CHECK_FRAMES != 0)
            continue;
        if (BoardManager::instance != nullptr &&
            BoardManager::instance->NumberOfMoves() > MAX_HEADLESS_MOVES)
            return {std::nullopt,
                    "the game did not end within " + std::to_string(MAX_HEADLESS_MOVES) + " moves"};
    }
    return {std::nullopt, "the game did not end within " + std::to_string(maxFrames) + " frames"};
}

std::string FormatGameOver(const GameOverReport& report) {
    return "game over: player1 " + std::to_string(report.Player1) + " player2 " +
           std::to_string(report.Player2) + " winner " + WinnerName(report.Winner) + " moves " +
           std::to_string(report.Moves);
}

void PrintGameOver(const GameOverReport& report, std::ostream& out, std::ostream& err) {
    // Standard output keeps its one result line; the note is for whoever reads the counts.
    if (report.ByRepetition)
        err << "hexaflip: the game ended by repetition, with empty cells left\n";
    // endl also flushes, so the line is out before the program goes on to close.
    out << FormatGameOver(report) << std::endl;
}

int PlayHeadlessGame(engine::Engine& engine, std::ostream& out, std::ostream& err) {
    for (int64_t frame = 0; frame < START_FRAMES && !BoardReady(); ++frame)
        engine.Frame(FRAME_SECONDS);
    // The loop ends either on a ready board or after the last start frame, so the test is repeated
    // to tell which.
    if (!BoardReady()) {
        err << "hexaflip: " << WhyNoGame() << "\n";
        return 1;
    }
    if (!PressFirstMove(engine)) {
        err << "hexaflip: player 1 has no first move on this board\n";
        return 1;
    }
    // The frame limit at 1/60 s is about 33,333 s, some nine hours of game time.
    const PlayOutcome outcome = RunUntilGameOver(engine, FRAME_SECONDS, GAME_FRAMES);
    if (!outcome.report) {
        err << "hexaflip: " << outcome.failure << "\n";
        return 1;
    }
    PrintGameOver(*outcome.report, out, err);
    return 0;
}

}  // namespace hexaflip
