#include "screens/GamePlayManager.h"

#include <algorithm>
#include <numeric>

#include "audio/SoundManager.h"
#include "board/SideNames.h"
#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "kit/LabelText.h"
#include "kit/ModalDialog.h"
#include "kit/Palette.h"
#include "play/BoardManager.h"
#include "progress/GameState.h"
#include "screens/GameOverDialog.h"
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

void PlaySelect() {
    if (SoundManager::instance)
        SoundManager::instance->Playsound(Sound::Select);
}

int64_t TotalScore(const GameState& state) {
    return std::accumulate(state.LevelScore.begin(), state.LevelScore.end(), int64_t{0});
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
    if (FlashTextObject)
        FlashTextObject->SetActive(false);
    if (BossLevelObject)
        BossLevelObject->SetActive(false);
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
    if (TwoPlayers()) {
        const bool underWay = BoardManager::instance &&
                              BoardManager::instance->NumberOfMoves() > 0 &&
                              CurrentTurn() != PlayerTurn::GameOver;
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

void GamePlayManager::ShowSettings() {
    PlaySelect();
    DisableBoardClicks = true;
    // The settings take the pause dialog's place rather than showing its title behind them.
    settingsOverPause = DialogPause && DialogPause->activeSelf();
    if (settingsOverPause)
        HidePanel(DialogPause);
    ShowPanel(DialogSettings);
}

void GamePlayManager::HideSettings() {
    PlaySelect();
    HidePanel(DialogSettings);
    if (settingsOverPause)
        ShowPanel(DialogPause);
    // Back to the pause dialog or the start screen it was opened from; both keep the board
    // still.
    DisableBoardClicks = settingsOverPause || (StartPanel && StartPanel->activeSelf());
    settingsOverPause = false;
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
        kit::SetLabelText(ScoreNumber, std::to_string(TotalScore(*state)));
}

void GamePlayManager::StartGame() {
    outOfLivesBehindStore = false;
    ShowBoard();
    if (TwoPlayers()) {
        StartTwoPlayerGame();
        return;
    }
    if (LevelScoreAndHearts)
        LevelScoreAndHearts->SetActive(true);
    kit::SetLabelText(Player1Name, SideNamesFor(false).Player1);
    kit::SetLabelText(Player2Name, SideNamesFor(false).Player2);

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
    kit::SetLabelText(LevelNumber, std::to_string(level));
    kit::SetLabelText(LevelTitle, LevelItem::TitleOf(level));
    ShowTotalScore();

    DisableBoardClicks = false;
    // A level that cannot be read leaves the old game, and whose turn it is, as they were.
    if (BoardManager::instance && BoardManager::instance->CreateBoard(GameType, level))
        ShowLevelHint(GameType == hexaflip::GameType::Random ? "" : LevelItem::HintOf(level));
}

void GamePlayManager::ShowLevelHint(const std::string& hint) {
    if (!LevelHintObject)
        return;
    // Two lines, broken at the space nearest the middle, so that each stays legible.
    std::string lines[2] = {hint, ""};
    if (hint.size() > HINT_LINE_LENGTH) {
        const size_t middle = hint.size() / 2;
        const size_t before = hint.rfind(' ', middle);
        const size_t after = hint.find(' ', middle);
        size_t cut = before;
        if (cut == std::string::npos ||
            (after != std::string::npos && after - middle < middle - cut))
            cut = after;
        if (cut != std::string::npos) {
            lines[0] = hint.substr(0, cut);
            lines[1] = hint.substr(cut + 1);
        }
    }
    for (int line = 0; line < 2; ++line)
        kit::SetLabelText(LevelHintLines[line], lines[line]);
    LevelHintObject->SetActive(!hint.empty());
}

void GamePlayManager::MoveMade() {
    if (LevelHintObject && LevelHintObject->activeSelf())
        LevelHintObject->SetActive(false);
}

void GamePlayManager::StartTwoPlayerGame() {
    ShowLevelHint("");
    kit::SetLabelText(Player1Name, SideNamesFor(true).Player1);
    kit::SetLabelText(Player2Name, SideNamesFor(true).Player2);
    if (LevelScoreAndHearts)
        LevelScoreAndHearts->SetActive(false);
    ShowBoard();
    DisableBoardClicks = false;
    if (BoardManager::instance)
        BoardManager::instance->CreateBoard(GameType::Random, 0, true);
}

engine::Sequence GamePlayManager::UpdateScore(int player1Score, int player2Score, float pause) {
    co_await engine::Seconds{pause};
    kit::SetLabelText(Player1Score, std::to_string(player1Score));
    kit::SetLabelText(Player2Score, std::to_string(player2Score));
}

void GamePlayManager::ShowWinner(const GameResult& result) {
    OpenGameOverDialog(result);
    ShowTotalScore();
    if (GameOverListener)
        GameOverListener(result.Winner);
}

void GamePlayManager::OpenGameOverDialog(const GameResult& result) {
    if (DialogGameOver == nullptr)
        return;
    if (auto* dialog = DialogGameOver->GetComponent<GameOverDialog>())
        dialog->Init(result, TwoPlayers());
    ShowPanel(DialogGameOver);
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
            kit::SetLabelText(BossIntroTitle, kit::LabelText(LevelTitle));
            BossIntro->SetActive(true);
        }
    }
}

void GamePlayManager::Celebrate(WinType winner) {
    const GameState* state = GameManager::SavedRecord();
    const bool reducedMotion = state && state->ReducedMotion;
    const bool won = winner == WinType::Player1 || (TwoPlayers() && winner == WinType::Player2);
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
    const NoMoreMovesLines lines = NoMoreMovesText(CurrentTurn(), TwoPlayers());
    kit::SetLabelText(NoMoreMovesStuck, lines.stuck);
    kit::SetLabelText(NoMoreMovesPlaysOn, lines.playsOn);
    FlashTextObject->SetActive(false);
    FlashTextObject->SetActive(true);
}

void GamePlayManager::UpdateCamera(int x, int y) {
    FitBoardCamera(GameBoard, GameCamera, x, y);
}

}  // namespace hexaflip
