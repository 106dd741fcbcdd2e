#include "app/HeadlessPlay.h"

#include <charconv>

#include "board/BoardGeometry.h"
#include "board/BoardManager.h"
#include "board/CellController.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "screens/GamePlayManager.h"

namespace hexaflip {

namespace {

int ParseCount(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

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

}  // namespace

bool PressFirstMove(engine::Engine& engine) {
    BoardManager* board = BoardManager::instance;
    if (board == nullptr)
        return false;
    const CellControllerGrid& cells = board->GetBoard();
    for (int x = 0; x < cells.SizeX(); ++x) {
        for (int y = 0; y < cells.SizeY(); ++y) {
            CellController* piece = cells.At(x, y);
            if (piece == nullptr || piece->CellType != CellType::Player1)
                continue;
            for (const Offset& offset : CLONE_OFFSETS) {
                if (!cells.Contains(x + offset.dx, y + offset.dy))
                    continue;
                CellController* target = cells.At(x + offset.dx, y + offset.dy);
                if (target == nullptr || target->CellType != CellType::Empty)
                    continue;
                const int movesBefore = board->NumberOfMoves();
                return engine.Press(piece->gameObject) && engine.Press(target->gameObject) &&
                       board->NumberOfMoves() == movesBefore + 1;
            }
        }
    }
    return false;
}

bool GameOverShown() {
    const GamePlayManager* play = GamePlayManager::instance;
    return play != nullptr && play->DialogGameOver != nullptr &&
           play->DialogGameOver->activeInHierarchy();
}

namespace {

// The end of the game as the board finds it; the game-over moment follows the winner pause.
bool BoardFull() {
    const GamePlayManager* play = GamePlayManager::instance;
    return play != nullptr && play->CurrentTurn == PlayerTurn::GameOver;
}

}  // namespace

GameOverReport ReadGameOver() {
    GameOverReport report;
    if (const GamePlayManager* play = GamePlayManager::instance) {
        report.Player1 = ParseCount(GamePlayManager::LabelText(play->Player1Score));
        report.Player2 = ParseCount(GamePlayManager::LabelText(play->Player2Score));
    }
    if (report.Player1 > report.Player2)
        report.Winner = WinType::Player1;
    else if (report.Player2 > report.Player1)
        report.Winner = WinType::Player2;
    if (const BoardManager* board = BoardManager::instance)
        report.Moves = board->NumberOfMoves();
    return report;
}

std::optional<GameOverReport> RunUntilGameOver(engine::Engine& engine, float frameSeconds,
                                               int64_t maxFrames) {
    // The dialog is the sign that ShowWinner ran; while no dialog is laid out, the end counts
    // once the winner sequence's pause has passed since the board was found full.
    std::optional<double> fullSince;
    for (int64_t frame = 0; frame < maxFrames && !engine.quitRequested(); ++frame) {
        engine.Frame(frameSeconds);
        if (GameOverShown())
            return ReadGameOver();
        if (!BoardFull()) {
            fullSince.reset();
        } else if (!fullSince) {
            fullSince = engine::Time::time;
        } else if (engine::Time::time - *fullSince >= BoardManager::WINNER_PAUSE_SECONDS) {
            return ReadGameOver();
        }
    }
    return std::nullopt;
}

std::string FormatGameOver(const GameOverReport& report) {
    return "game over: player1 " + std::to_string(report.Player1) + " player2 " +
           std::to_string(report.Player2) + " winner " + WinnerName(report.Winner) + " moves " +
           std::to_string(report.Moves);
}

}  // namespace hexaflip
