#pragma once

// What the board tells the game screen, so that the board knows nothing of the screens: the
// screen's part of a move and of the end of a game, and whether a panel covers the board. The
// turn and the mode are the rules' (BoardManager::Turn, TwoPlayers), never the host's. The game
// play manager is the board's host; a board without one plays a one-player game on its own.

#include "board/GameRules.h"
#include "board/Vocabulary.h"
#include "engine/Sequence.h"

namespace hexaflip {

class BoardHost {
  public:
    virtual ~BoardHost();

    // The host of the loaded game scene, or none.
    static BoardHost* Current() { return current; }

    // Writes both counts into the score labels after `pause` seconds.
    virtual engine::Sequence UpdateScore(int player1Score, int player2Score, float pause) = 0;
    // The end of a game, WINNER_PAUSE_SECONDS after it: the result with both final counts,
    // already settled in the record.
    virtual void ShowWinner(const GameResult& result) = 0;
    virtual void ShowNoMoreMoves() = 0;
    // Centres the board of x columns and y rows and fits the camera to it.
    virtual void UpdateCamera(int x, int y) = 0;
    virtual void ShowBossLevel(bool boss) = 0;
    // False while a panel or a dialog covers the board: a press on it counts for nothing.
    virtual bool TakesBoardPresses() const = 0;
    virtual void PlayBossAnimation() = 0;
    // A move was made on the board, by either side.
    virtual void MoveMade() {}
    // The moment a game is won or drawn, before the pause that leads to the game-over dialog.
    virtual void Celebrate(WinType winner) { (void)winner; }
    // False for a host that only tries boards out (the editor): its games record no score, no
    // achievement and no game left unfinished.
    virtual bool RecordsResults() const { return true; }

  protected:
    // Called by the host once it is the one instance of its scene.
    void BecomeCurrent() { current = this; }

  private:
    static inline BoardHost* current = nullptr;
};

}  // namespace hexaflip
