#pragma once

// GamePlayManager runs one load of the game scene; GameManager, its pair, keeps the whole run.
// It starts single-player and two-player games, fits the board into the camera and shows the
// end of a game; its panels and dialogs are PanelNavigation's, its labels the GameHud's. The
// turn and the mode are the board's rules' (CurrentTurn, TwoPlayers read them).

#include <functional>
#include <string>

#include "board/Vocabulary.h"
#include "engine/Camera.h"
#include "engine/Sequence.h"
#include "engine/Singleton.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "play/BoardHost.h"
#include "screens/BoardCamera.h"
#include "screens/GameHud.h"
#include "screens/PanelNavigation.h"
#include "services/RewardHost.h"

namespace hexaflip {

class GamePlayManager : public engine::Singleton<GamePlayManager>,
                        public PanelNavigation,
                        public BoardHost,
                        public RewardHost {
  public:
    static constexpr float CAMERA_SIZE_PER_CELL = hexaflip::CAMERA_SIZE_PER_CELL;
    static constexpr float BOARD_OFFSET_PER_COLUMN = hexaflip::BOARD_OFFSET_PER_COLUMN;
    static constexpr const char* PRODUCT_ID_SUFFIX = "_vop";

    hexaflip::GameType GameType = hexaflip::GameType::Classic;  // scene setting
    GameHud Hud;
    engine::Transform* GameBoard = nullptr;
    engine::Camera* GameCamera = nullptr;
    // The backdrop that a boss level tints.
    engine::SpriteRenderer* Backdrop = nullptr;

    // The current game's turn and mode, as the board's rules hold them.
    PlayerTurn CurrentTurn() const;
    bool TwoPlayers() const override;
    bool TakesBoardPresses() const override { return !DisableBoardClicks; }

    void Awake() override;
    // Credits the hearts earned while the scene was closed, and takes the heart of a game left
    // unfinished.
    void Start() override;

    // Set by the scene layout when the scene opens a game at once (a level or two players asked
    // for on the command line) rather than the start screen.
    bool OpeningGame = false;
    // Set when the command line chose the window or full screen, which the saved setting then
    // does not change at start.
    bool WindowGiven = false;
    // The store page of the publisher's other games (configuration).
    std::string MoreGamesUrl;

    void OnClickShowLeaderboard();
    void OnClickShowAchievement();
    void OnClickShowMoreGames();
    // Buys productId + PRODUCT_ID_SUFFIX: "refilllives" buys "refilllives_vop".
    void PurchaseProduct(const std::string& productId);

    void LoadLevel(int level);
    void GoToMainMenu() override;
    void RestartGame(bool useHeart) override;
    void NextLevel();
    void StartGame() override;
    void PurchaseFailed() override;
    void StartTwoPlayerGame();
    // Writes both counts into the score labels after `pause` seconds.
    engine::Sequence UpdateScore(int player1Score, int player2Score, float pause) override;
    void ShowWinner(const GameResult& result) override;
    void ShowNoMoreMoves() override;
    void MoveMade() override;
    // Centres the board of x columns and y rows and fits the camera to it.
    void UpdateCamera(int x, int y) override;
    void ShowBossLevel(bool boss) override;
    void PlayBossAnimation() override;
    // The winner's shower: the player's win against the computer, either side's among two.
    void Celebrate(WinType winner) override;

    // Told the result at the game-over moment, after the dialog has been asked to open: for
    // tools that watch a game to its end (headless play).
    std::function<void(WinType)> GameOverListener;

  private:
    void ShowTotalScore();

    bool outOfLivesBehindStore = false;  // a failed purchase brings the dialog back
};

}  // namespace hexaflip
