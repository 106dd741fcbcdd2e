#pragma once

// What the board needs of the game screen, so that the board knows nothing of the screens: the
// flags it reads before it acts, and the screen's part of a move and of the end of a game. The
// game play manager is the board's host; a board without one plays a one-player game on its own.

#include "board/Vocabulary.h"
#include "engine/Sequence.h"

namespace hexaflip {

class BoardHost {
  public:
    PlayerTurn CurrentTurn = PlayerTurn::GameOver;
    hexaflip::DifficultyLevel DifficultyLevel = hexaflip::DifficultyLevel::Easy;
    bool TwoPlayers = false;
    bool TestAutoPlay = false;  // scene setting: the computer plays both sides
    bool EditMode = false;      // scene setting: presses edit cells
    bool DisableBoardClicks = true;

    virtual ~BoardHost();

    // The host of the loaded game scene, or none.
    static BoardHost* Current() { return current; }

    // Writes both counts into the score labels after `pause` seconds.
    virtual engine::Sequence UpdateScore(int player1Score, int player2Score, float pause) = 0;
    virtual void ShowWinner(WinType winner) = 0;
    virtual void ShowNoMoreMoves() = 0;
    // Centres the board of x columns and y rows and fits the camera to it.
    virtual void UpdateCamera(int x, int y) = 0;
    virtual void ShowBossLevel(bool boss) = 0;
    virtual void PlayBossAnimation() = 0;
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
