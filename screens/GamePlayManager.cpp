#include "screens/GamePlayManager.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "kit/LabelText.h"
#include "kit/Palette.h"
#include "play/BoardManager.h"
#include "progress/GameState.h"
#include "screens/LevelItem.h"
#include "screens/SettingsPanel.h"
#include "services/PurchaseManager.h"
#include "services/SocialServiceManager.h"
#include "session/GameManager.h"
#include "session/HeartSystem.h"
#include "session/SceneNames.h"

namespace hexaflip {

namespace {

constexpr engine::Color BOSS_BACKDROP_TINT{1.0f, 0.62f, 0.66f, 1};

void RemoveHeart() {
    if (GameManager::instance)
        GameManager::instance->HeartsRemove();
}
}  // namespace

PlayerTurn GamePlayManager::CurrentTurn() const {
    return BoardManager::instance ? BoardManager::instance->Turn() : PlayerTurn::GameOver;
}

bool GamePlayManager::TwoPlayers() const {
    return BoardManager::instance && BoardManager::instance->TwoPlayers();
}

void GamePlayManager::Awake() {
    if (!ClaimInstance())
        return;
    BecomeCurrent();
    BecomeRewardHost();
    Hud.HideUntilNeeded();
    ShowBoard();
    ShowStartPanel();
}

void GamePlayManager::Start() {
    // The player's volumes, and full screen when they left it so (unless the command line
    // chose the window); from then on the setting follows the window.
    if (const GameState* state = GameManager::SavedRecord()) {
        if (SoundManager::instance)
            SoundManager::instance->SetVolumes(state->MusicVolume, state->SoundVolume);
        if (state->FullScreen && !WindowGiven)
            SettingsPanel::Apply(*state);
    }
    if (HeartSystem::instance)
        HeartSystem::instance->CheckTime();
    // The very first launch opens on the rules; a game asked for on the command line does not.
    if (GameManager::instance && GameManager::instance->FirstLaunch && StartPanel &&
        StartPanel->activeSelf() && !OpeningGame) {
        GameManager::instance->FirstLaunch = false;
        ShowHelp();
    }
}

void GamePlayManager::OnClickShowLeaderboard() {
    PlaySelect();
    if (SocialServiceManager::instance)
        SocialServiceManager::instance->ShowLeaderboardUI();
}

void GamePlayManager::OnClickShowAchievement() {
    PlaySelect();
    if (SocialServiceManager::instance)
        SocialServiceManager::instance->ShowAchievementsUI();
}

void GamePlayManager::OnClickShowMoreGames() {
    PlaySelect();
    engine::Application::OpenURL(MoreGamesUrl);
}

void GamePlayManager::GoToMainMenu() {
    if (SoundManager::instance)
        SoundManager::instance->ChangeMusic(Music::Menu);
    // The main menu is the game scene again: loading it rebuilds every panel.
    engine::SceneManager::LoadScene(GAME_SCENE);
}

void GamePlayManager::RestartGame(bool useHeart) {
    // The heart goes first, so that StartGame checks the hearts after the loss and not before it.
    if (useHeart)
        RemoveHeart();
    StartGame();
}

void GamePlayManager::NextLevel() {
    // The cap keeps the player within the unlocked levels: with 5 unlocked, level 4 leads to 5,
    // and level 5 is played again.
    if (GameState* state = GameManager::SavedRecord())
        state->CurrentLevel = std::min(state->UnlockedLevels, state->CurrentLevel + 1);
    StartGame();
}

void GamePlayManager::LoadLevel(int level) {
    // The level is taken as given and not compared with UnlockedLevels, so the choice of an open
    // level rests with the caller.
    if (GameState* state = GameManager::SavedRecord())
        state->CurrentLevel = level;
    StartGame();
    HideLevelSelect();
}

void GamePlayManager::ShowTotalScore() {
    if (const GameState* state = GameManager::SavedRecord())
        Hud.ShowTotalScore(state->GetHighScore());
}

void GamePlayManager::StartGame() {
    outOfLivesBehindStore = false;
    ShowBoard();
    if (TwoPlayers()) {
        StartTwoPlayerGame();
        return;
    }
    Hud.ShowSides(false);

    const GameState* state = GameManager::SavedRecord();
    if (state && state->Hearts <= 0) {
        // Without a game on the board the dialog opens over the start screen, not over an
        // empty board under a header of no level.
        if (BoardManager::instance && BoardManager::instance->GetBoard().SizeX() == 0)
            ShowPanel(StartPanel);
        ShowDialogOutOfLives();
        return;
    }
    const int level = state ? state->CurrentLevel : GameState().CurrentLevel;
    Hud.ShowLevel(level, LevelItem::TitleOf(level));
    ShowTotalScore();

    DisableBoardClicks = false;
    // A level that cannot be read leaves the old game, and whose turn it is, as they were.
    if (BoardManager::instance && BoardManager::instance->CreateBoard(GameType, level))
        Hud.ShowLevelHint(GameType == hexaflip::GameType::Random ? "" : LevelItem::HintOf(level));
}

void GamePlayManager::MoveMade() {
    Hud.HideLevelHint();
}

void GamePlayManager::StartTwoPlayerGame() {
    Hud.ShowLevelHint("");
    Hud.ShowSides(true);
    ShowBoard();
    DisableBoardClicks = false;
    if (BoardManager::instance)
        BoardManager::instance->CreateBoard(GameType::Random, 0, true);
}

engine::Sequence GamePlayManager::UpdateScore(int player1Score, int player2Score, float pause) {
    co_await engine::Seconds{pause};
    Hud.ShowScores(player1Score, player2Score);
}

void GamePlayManager::ShowWinner(const GameResult& result) {
    OpenGameOverDialog(result);
    ShowTotalScore();
    if (GameOverListener)
        GameOverListener(result.Winner);
}

void GamePlayManager::PurchaseProduct(const std::string& productId) {
    if (!PurchaseManager::instance)
        return;
    const bool fromOutOfLives = DialogOutOfLives && DialogOutOfLives->activeSelf();
    if (PurchaseManager::instance->BuyProductID(productId + PRODUCT_ID_SUFFIX) && fromOutOfLives) {
        // The store's confirmation takes the dialog's place, rather than showing its title
        // behind it; a purchase that fails brings it back.
        HidePanel(DialogOutOfLives);
        outOfLivesBehindStore = true;
    }
}

void GamePlayManager::PurchaseFailed() {
    if (!outOfLivesBehindStore)
        return;
    outOfLivesBehindStore = false;
    ShowPanel(DialogOutOfLives);
}

void GamePlayManager::ShowBossLevel(bool boss) {
    // A boss fight is announced, and its board sits on a darker, redder backdrop.
    Hud.ShowBossLevel(boss);
    if (Backdrop)
        Backdrop->color = boss ? BOSS_BACKDROP_TINT : engine::Color{1, 1, 1, 1};
}

void GamePlayManager::Celebrate(WinType winner) {
    const GameState* state = GameManager::SavedRecord();
    const bool reducedMotion = state && state->ReducedMotion;
    const bool won = winner == WinType::Player1 || (TwoPlayers() && winner == WinType::Player2);
    if (won && !reducedMotion)
        Hud.Celebrate(winner == WinType::Player1 ? kit::PLAYER1 : kit::PLAYER2);
}

void GamePlayManager::PlayBossAnimation() {
    Hud.PlayBossAnimation();
}

void GamePlayManager::ShowNoMoreMoves() {
    // The side to move keeps the turn through the fill; the other one is stuck.
    Hud.ShowNoMoreMoves(CurrentTurn(), TwoPlayers());
}

void GamePlayManager::UpdateCamera(int x, int y) {
    // The fitting itself is in the shared FitBoardCamera; this host only supplies its own board
    // and camera.
    FitBoardCamera(GameBoard, GameCamera, x, y);
}

}  // namespace hexaflip
