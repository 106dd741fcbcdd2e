#pragma once

#include <functional>
#include <string>

#include "board/Vocabulary.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/Singleton.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "play/BoardHost.h"
#include "screens/BoardCamera.h"
#include "screens/Celebration.h"
#include "services/RewardHost.h"

namespace engine::ui {
class Label;
}

namespace hexaflip {

// One load of the game screen (GameManager, its pair, keeps the record for the whole run).
// The course of play on the game screen: it starts single-player and two-player games, keeps
// the name, level and score labels, fits the board into the camera and shows the end of a game.
// The turn and the mode are the board's rules' (CurrentTurn, TwoPlayers read them); the manager
// keeps only whether a panel covers the board (DisableBoardClicks).
class GamePlayManager : public engine::Singleton<GamePlayManager>,
                        public BoardHost,
                        public RewardHost {
  public:
    static constexpr float CAMERA_SIZE_PER_CELL = hexaflip::CAMERA_SIZE_PER_CELL;
    static constexpr float BOARD_OFFSET_PER_COLUMN = hexaflip::BOARD_OFFSET_PER_COLUMN;
    static constexpr const char* PRODUCT_ID_SUFFIX = "_vop";

    hexaflip::GameType GameType = hexaflip::GameType::Classic;  // scene setting
    // True while a panel or a dialog covers the board: presses on it count for nothing.
    bool DisableBoardClicks = true;
    engine::ui::Label* Player1Score = nullptr;
    engine::ui::Label* Player2Score = nullptr;
    engine::ui::Label* Player1Name = nullptr;
    engine::ui::Label* Player2Name = nullptr;
    engine::Transform* GameBoard = nullptr;
    engine::Camera* GameCamera = nullptr;
    engine::GameObject* BossLevelObject = nullptr;
    engine::GameObject* FlashTextObject = nullptr;  // plays its flash each time it is activated
    // Under "No more moves!": the side that is stuck, and the side that plays on.
    engine::ui::Label* NoMoreMovesStuck = nullptr;
    engine::ui::Label* NoMoreMovesPlaysOn = nullptr;
    engine::GameObject* LevelScoreAndHearts = nullptr;
    engine::Animator* BossAnim = nullptr;
    engine::GameObject* StartPanel = nullptr;
    engine::GameObject* LevelPanel = nullptr;
    engine::GameObject* HelpPanel = nullptr;
    engine::GameObject* DialogOutOfLives = nullptr;
    engine::GameObject* DialogRestart = nullptr;
    engine::GameObject* DialogRestartTwoPlayers = nullptr;
    engine::GameObject* DialogGiveUp = nullptr;
    engine::GameObject* DialogGameOver = nullptr;
    engine::GameObject* DialogPause = nullptr;
    engine::GameObject* DialogSettings = nullptr;
    engine::ui::Label* EditModeLevelNumber = nullptr;
    engine::ui::Label* LevelNumber = nullptr;
    engine::ui::Label* LevelTitle = nullptr;  // the level text's title, under the number
    // The level text's hint, over the board from the start of the level to its first move.
    engine::GameObject* LevelHintObject = nullptr;
    engine::ui::Label* LevelHintLines[2] = {nullptr, nullptr};
    engine::ui::Label* ScoreNumber = nullptr;
    // The shower over the board when a game is won.
    Celebration* VictoryCelebration = nullptr;
    // The boss level's introduction card, its title line, and the backdrop it tints.
    engine::GameObject* BossIntro = nullptr;
    engine::ui::Label* BossIntroTitle = nullptr;
    engine::SpriteRenderer* Backdrop = nullptr;

    // The current game's turn and mode, as the board's rules hold them.
    PlayerTurn CurrentTurn() const;
    bool TwoPlayers() const;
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

    void ShowStartPanel();
    void HideStartPanel();
    void ShowLevelSelect();
    void HideLevelSelect();
    void CloseLevelSelect();
    void ShowDialogOutOfLives();
    void HideNoMoreLivesDialog();
    // The out-of-lives dialog's close control: HideNoMoreLivesDialog, and back to the start
    // screen when no game lies below the dialog.
    void CloseDialogOutOfLives();
    void ShowDialogRestart();
    void HideDialogRestart();
    void HideGameOverDialog();
    void ShowDialogGiveUp();
    void HideDialogGiveUp();
    void ShowHelp();
    void HideHelp();
    void ShowPauseDialog();
    void ShowSettings();
    void HideSettings();
    void HidePauseDialog();
    void OnClickShowLeaderboard();
    void OnClickShowAchievement();
    void OnClickShowMoreGames();
    // Buys productId + PRODUCT_ID_SUFFIX: "refilllives" buys "refilllives_vop".
    void PurchaseProduct(const std::string& productId);

    void LoadLevel(int level);
    void GoToMainMenu();
    void RestartGame(bool useHeart);
    void NextLevel();
    void StartGame() override;
    void PurchaseFailed() override;
    void StartTwoPlayerGame();
    // Writes both counts into the score labels after `pause` seconds.
    engine::Sequence UpdateScore(int player1Score, int player2Score, float pause) override;
    void ShowWinner(const GameResult& result) override;
    void ShowNoMoreMoves() override;
    void MoveMade() override;
    // The two lines under "No more moves!": the side that cannot move, and that the other, the
    // side to move, plays out its moves.
    struct NoMoreMovesLines {
        std::string stuck, playsOn;
    };
    static NoMoreMovesLines NoMoreMovesText(PlayerTurn moving, bool twoPlayers);
    // Centres the board of x columns and y rows and fits the camera to it.
    void UpdateCamera(int x, int y) override;
    void ShowBossLevel(bool boss) override;
    void PlayBossAnimation() override;
    // The winner's shower: the player's win against the computer, either side's among two.
    void Celebrate(WinType winner) override;

    // Told the result at the game-over moment, after the dialog has been asked to open: for
    // tools that watch a game to its end (headless play).
    std::function<void(WinType)> GameOverListener;

    // Fills the game-over dialog with the result, both counts with it, and shows it.
    void OpenGameOverDialog(const GameResult& result);

  private:
    // A hint longer than this takes two lines.
    static constexpr size_t HINT_LINE_LENGTH = 34;

    void ShowBoard();
    void ShowLevelHint(const std::string& hint);
    void ShowPanel(engine::GameObject* panel);
    void HidePanel(engine::GameObject* panel);
    void ShowTotalScore();

    bool settingsOverPause = false;      // Done brings the pause dialog back
    bool outOfLivesBehindStore = false;  // a failed purchase brings the dialog back
};

}  // namespace hexaflip
