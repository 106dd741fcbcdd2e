#include "screens/GamePlayManager.h"

#include <algorithm>
#include <numeric>

#include "audio/SoundManager.h"
#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "kit/ModalDialog.h"
#include "kit/Palette.h"
#include "play/BoardManager.h"
#include "progress/GameState.h"
#include "screens/GameOverDialog.h"
#include "screens/LevelItem.h"
#include "services/PurchaseManager.h"
#include "services/SocialServiceManager.h"
#include "session/GameManager.h"
#include "session/HeartSystem.h"

namespace hexaflip {

namespace {

constexpr engine::Color BOSS_BACKDROP_TINT{1.0f, 0.62f, 0.66f, 1};

void RemoveHeart() {
    if (GameManager::instance)
        GameManager::instance->HeartsRemove();
}

void PlaySelect() {
    if (SoundManager::instance)
        SoundManager::instance->Playsound(Sound::Select);
}

int64_t TotalScore(const GameState& state) {
    return std::accumulate(state.LevelScore.begin(), state.LevelScore.end(), int64_t{0});
}
}  // namespace

std::string GamePlayManager::LabelText(const engine::ui::Label* label) {
    return label ? label->text : std::string();
}

void GamePlayManager::SetLabelText(engine::ui::Label* label, const std::string& text) {
    if (label)
        label->text = text;
}

void GamePlayManager::Awake() {
    if (!ClaimInstance())
        return;
    BecomeCurrent();
    BecomeRewardHost();
    if (FlashTextObject)
        FlashTextObject->SetActive(false);
    if (BossLevelObject)
        BossLevelObject->SetActive(false);
    ShowBoard();
    ShowStartPanel();
}

void GamePlayManager::Start() {
    if (HeartSystem::instance)
        HeartSystem::instance->CheckTime();
    // The very first launch opens on the rules; a game asked for on the command line does not.
    if (GameManager::instance && GameManager::instance->FirstLaunch && StartPanel &&
        StartPanel->activeSelf() && !OpeningGame) {
        GameManager::instance->FirstLaunch = false;
        ShowHelp();
    }
}

void GamePlayManager::ShowPanel(engine::GameObject* panel) {
    if (panel)
        ModalDialog::Show(panel->GetComponent<engine::ui::Panel>());
}

void GamePlayManager::HidePanel(engine::GameObject* panel) {
    if (panel)
        ModalDialog::Hide(panel->GetComponent<engine::ui::Panel>());
}

void GamePlayManager::ShowBoard() {
    HideStartPanel();
    HideNoMoreLivesDialog();
    HideGameOverDialog();
    HideLevelSelect();
    HideDialogRestart();
}

void GamePlayManager::ShowStartPanel() {
    DisableBoardClicks = true;
    ShowPanel(StartPanel);
}

void GamePlayManager::HideStartPanel() {
    HidePanel(StartPanel);
}

void GamePlayManager::ShowLevelSelect() {
    PlaySelect();
    ShowBoard();
    ShowPanel(LevelPanel);
}

void GamePlayManager::HideLevelSelect() {
    HidePanel(LevelPanel);
}

void GamePlayManager::CloseLevelSelect() {
    ShowStartPanel();
    HideLevelSelect();
}

void GamePlayManager::ShowDialogOutOfLives() {
    DisableBoardClicks = true;
    ShowPanel(DialogOutOfLives);
}

void GamePlayManager::HideNoMoreLivesDialog() {
    DisableBoardClicks = false;
    HidePanel(DialogOutOfLives);
}

void GamePlayManager::CloseDialogOutOfLives() {
    HideNoMoreLivesDialog();
    // Opened from the start screen there is no game below: back to the start screen rather
    // than to an empty board.
    const bool noGame = BoardManager::instance && BoardManager::instance->GetBoard().SizeX() == 0;
    if (noGame && !(LevelPanel && LevelPanel->activeSelf()))
        ShowStartPanel();
}

void GamePlayManager::HideGameOverDialog() {
    DisableBoardClicks = false;
    HidePanel(DialogGameOver);
}

void GamePlayManager::ShowDialogRestart() {
    HidePauseDialog();
    DisableBoardClicks = true;
    PlaySelect();
    // Two players lose the board they have played so far, so they are asked too, but a new
    // board costs them no heart.
    if (TwoPlayers) {
        const bool underWay = BoardManager::instance &&
                              BoardManager::instance->NumberOfMoves() > 0 &&
                              CurrentTurn != PlayerTurn::GameOver;
        if (underWay && DialogRestartTwoPlayers)
            ShowPanel(DialogRestartTwoPlayers);
        else
            RestartGame(false);
        return;
    }
    const GameState* state = GameManager::SavedRecord();
    if (state && state->GameStarted)
        ShowPanel(DialogRestart);
    else
        RestartGame(false);
}

void GamePlayManager::HideDialogRestart() {
    DisableBoardClicks = false;
    HidePanel(DialogRestart);
    HidePanel(DialogRestartTwoPlayers);
}

void GamePlayManager::ShowDialogGiveUp() {
    HidePauseDialog();
    DisableBoardClicks = true;
    PlaySelect();
    const GameState* state = GameManager::SavedRecord();
    if (state && state->GameStarted)
        ShowPanel(DialogGiveUp);
    else
        GoToMainMenu();
}

void GamePlayManager::HideDialogGiveUp() {
    DisableBoardClicks = false;
    HidePanel(DialogGiveUp);
}

void GamePlayManager::ShowHelp() {
    DisableBoardClicks = true;
    ShowPanel(HelpPanel);
}

void GamePlayManager::HideHelp() {
    DisableBoardClicks = false;
    HidePanel(HelpPanel);
}

void GamePlayManager::ShowPauseDialog() {
    PlaySelect();
    DisableBoardClicks = true;
    ShowPanel(DialogPause);
}

void GamePlayManager::HidePauseDialog() {
    PlaySelect();
    DisableBoardClicks = false;
    HidePanel(DialogPause);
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
    engine::SceneManager::LoadScene(MAIN_MENU_SCENE);
}

void GamePlayManager::RestartGame(bool useHeart) {
    if (useHeart)
        RemoveHeart();
    StartGame();
}

void GamePlayManager::NextLevel() {
    if (GameState* state = GameManager::SavedRecord())
        state->CurrentLevel = std::min(state->UnlockedLevels, state->CurrentLevel + 1);
    StartGame();
}

void GamePlayManager::LoadLevel(int level) {
    if (GameState* state = GameManager::SavedRecord())
        state->CurrentLevel = level;
    StartGame();
    HideLevelSelect();
}

void GamePlayManager::ShowTotalScore() {
    if (const GameState* state = GameManager::SavedRecord())
        SetLabelText(ScoreNumber, std::to_string(TotalScore(*state)));
}

void GamePlayManager::StartGame() {
    ShowBoard();
    if (TwoPlayers) {
        StartTwoPlayerGame();
        return;
    }
    if (LevelScoreAndHearts)
        LevelScoreAndHearts->SetActive(true);
    SetLabelText(Player1Name, "You");
    SetLabelText(Player2Name, "Enemy");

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
    SetLabelText(LevelNumber, std::to_string(level));
    SetLabelText(LevelTitle, LevelItem::TitleOf(level));
    ShowTotalScore();

    DisableBoardClicks = false;
    TwoPlayers = false;
    // A level that cannot be read leaves the old game, and whose turn it is, as they were.
    if (!BoardManager::instance || BoardManager::instance->CreateBoard(GameType, level))
        CurrentTurn = PlayerTurn::Player1Turn;
}

void GamePlayManager::StartTwoPlayerGame() {
    SetLabelText(Player1Name, "Player 1");
    SetLabelText(Player2Name, "Player 2");
    if (LevelScoreAndHearts)
        LevelScoreAndHearts->SetActive(false);
    ShowBoard();
    DisableBoardClicks = false;
    TwoPlayers = true;
    if (BoardManager::instance)
        BoardManager::instance->CreateBoard(GameType::Random, 0);
    CurrentTurn = PlayerTurn::Player1Turn;
}

engine::Sequence GamePlayManager::UpdateScore(int player1Score, int player2Score, float pause) {
    co_await engine::Seconds{pause};
    SetLabelText(Player1Score, std::to_string(player1Score));
    SetLabelText(Player2Score, std::to_string(player2Score));
}

void GamePlayManager::ShowWinner(WinType winner) {
    GameState* state = GameManager::SavedRecord();
    if (state)
        state->GameStarted = false;
    if (winner == WinType::Player2 && state && state->CurrentLevel >= 2 && !TwoPlayers)
        RemoveHeart();
    OpenGameOverDialog(winner, LabelText(Player1Score), LabelText(Player2Score));
    ShowTotalScore();
    if (GameOverListener)
        GameOverListener(winner);
}

void GamePlayManager::OpenGameOverDialog(WinType winner, const std::string& player1Score,
                                         const std::string& player2Score) {
    if (DialogGameOver == nullptr)
        return;
    if (auto* dialog = DialogGameOver->GetComponent<GameOverDialog>())
        dialog->Init(winner, player1Score, player2Score);
    ShowPanel(DialogGameOver);
}

void GamePlayManager::PurchaseProduct(const std::string& productId) {
    if (PurchaseManager::instance)
        PurchaseManager::instance->BuyProductID(productId + PRODUCT_ID_SUFFIX);
}

GamePlayManager::NoMoreMovesLines GamePlayManager::NoMoreMovesText(PlayerTurn moving,
                                                                   bool twoPlayers) {
    const bool firstMoves = moving != PlayerTurn::Player2Turn;
    if (twoPlayers)
        return firstMoves ? NoMoreMovesLines{"Player 2 cannot move", "Player 1 fills the board"}
                          : NoMoreMovesLines{"Player 1 cannot move", "Player 2 fills the board"};
    return firstMoves ? NoMoreMovesLines{"The enemy cannot move", "Your pieces fill the board"}
                      : NoMoreMovesLines{"You cannot move", "The enemy fills the board"};
}

void GamePlayManager::ShowBossLevel(bool boss) {
    if (BossLevelObject)
        BossLevelObject->SetActive(boss);
    // A boss fight is announced, and its board sits on a darker, redder backdrop.
    if (Backdrop)
        Backdrop->color = boss ? BOSS_BACKDROP_TINT : engine::Color{1, 1, 1, 1};
    if (BossIntro) {
        BossIntro->SetActive(false);
        if (boss) {
            SetLabelText(BossIntroTitle, LabelText(LevelTitle));
            BossIntro->SetActive(true);
        }
    }
}

void GamePlayManager::Celebrate(WinType winner) {
    const GameState* state = GameManager::SavedRecord();
    const bool reducedMotion = state && state->ReducedMotion;
    const bool won = winner == WinType::Player1 || (TwoPlayers && winner == WinType::Player2);
    if (VictoryCelebration && won && !reducedMotion)
        VictoryCelebration->Play(winner == WinType::Player1 ? kit::PLAYER1 : kit::PLAYER2);
}

void GamePlayManager::PlayBossAnimation() {
    if (BossAnim)
        BossAnim->Play(0);
}

void GamePlayManager::ShowNoMoreMoves() {
    if (!FlashTextObject)
        return;
    // The side to move keeps the turn through the fill; the other one is stuck.
    const NoMoreMovesLines lines = NoMoreMovesText(CurrentTurn, TwoPlayers);
    SetLabelText(NoMoreMovesStuck, lines.stuck);
    SetLabelText(NoMoreMovesPlaysOn, lines.playsOn);
    FlashTextObject->SetActive(false);
    FlashTextObject->SetActive(true);
}

void GamePlayManager::UpdateCamera(int x, int y) {
    FitBoardCamera(GameBoard, GameCamera, x, y);
}

}  // namespace hexaflip
