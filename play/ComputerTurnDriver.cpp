// The computer turn driver of the board: one computer move, or one move of the automatic fill.

#include "ai/AiPlayer.h"
#include "ai/AiPlayerSimple.h"
#include "board/Random.h"
#include "engine/Time.h"
#include "levels/ComputerLevel.h"
#include "play/BoardHost.h"
#include "play/BoardManager.h"
#include "play/CellController.h"
#include "progress/GameState.h"
#include "session/GameManager.h"

namespace hexaflip {

bool BoardManager::SetDifficulty(int computerLevel) {
    const ComputerOpponent opponent = OpponentForAiLevel(computerLevel);
    difficulty = opponent.difficulty;
    return opponent.useMinimax;
}

engine::Sequence BoardManager::AiProcess(float pause, CellType player, bool noMoreMove) {
    // A fresh record's level when there is no saved progress (tests without a game manager).
    const GameState* state = GameManager::SavedRecord();
    const int seed =
        SeedSum(state ? state->CurrentLevel : GameState().CurrentLevel, NumberOfMoves());
    bool playAdvanced = SetDifficulty(aiLevel);
    PlayerMove move;

    if (endGame != noMoreMove) {
        endGame = noMoreMove;
        if (endGame) {
            co_await engine::Seconds{FILL_ANNOUNCE_SECONDS};
            if (BoardHost* host = Host())
                host->ShowNoMoreMoves();
            co_await engine::Seconds{FILL_ANNOUNCE_SECONDS};
        }
    }

    if (!Host())
        co_return;
    if (endGame) {
        // The fill always plays the simple player at Normal, whatever the level says.
        playAdvanced = false;
        difficulty = DifficultyLevel::Normal;
    }

    const CellGrid board = CellTypes();
    if (!TestAutoPlay || endGame) {
        if (playAdvanced)
            move = AiPlayer(player, difficulty, board, seed, NumberOfMoves()).FindBestMove();
        else
            move = AiPlayerSimple(player, difficulty, board, seed).FindBestMove();
    } else {
        engine::Time::timeScale = AUTO_PLAY_TIME_SCALE;
        move = AiPlayer(player, DifficultyLevel::Hard, board, seed, NumberOfMoves()).FindBestMove();
    }

    // A normal turn lights its move before making it; the fill moves without a pause to see.
    const bool lightsUp = pause >= 0.5f && !TestAutoPlay;
    const GameState* settings = GameManager::SavedRecord();
    const float wait =
        lightsUp && settings && settings->FastComputer ? FAST_COMPUTER_SECONDS : pause;
    co_await engine::Seconds{wait};
    selectedCell = CellAt(move.SourceX, move.SourceY);
    if (lightsUp) {
        PlaySound(Sound::Select);
        SelectTiles(move.SourceX, move.SourceY);
        co_await engine::Seconds{wait};
    }
    MakeMove(move.SourceX, move.SourceY, move.DestinationX, move.DestinationY, player);
}

}  // namespace hexaflip
