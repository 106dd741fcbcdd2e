/*
 * Switches the game screen's panels on and off through ModalDialog and keeps DisableBoardClicks in
 * step with them. Most hide methods clear that flag and most show methods set it, so where one
 * method calls another the order decides which value stays. The restart and give-up requests first
 * look at the state of play, and open a question only if there is a game to lose; otherwise they
 * go straight to the virtual operations that a derived class supplies. Panels that are null are
 * skipped.
 */
#include "screens/PanelNavigation.h"

#include "audio/SoundManager.h"
#include "engine/ui/RectTransform.h"
#include "kit/ModalDialog.h"
#include "play/BoardManager.h"
#include "progress/GameState.h"
#include "screens/GameOverDialog.h"
#include "session/GameManager.h"

namespace hexaflip {

PanelNavigation::~PanelNavigation() = default;

void PanelNavigation::PlaySelect() {
    if (SoundManager::instance)
        SoundManager::instance->Playsound(Sound::Select);
}

void PanelNavigation::ShowPanel(engine::GameObject* panel) {
    if (panel)
        ModalDialog::Show(panel->GetComponent<engine::ui::Panel>());
}

void PanelNavigation::HidePanel(engine::GameObject* panel) {
    if (panel)
        ModalDialog::Hide(panel->GetComponent<engine::ui::Panel>());
}

// Board presses count again afterwards: three of these calls clear DisableBoardClicks, and hiding
// the start panel or the level select leaves it alone.
void PanelNavigation::ShowBoard() {
    HideStartPanel();
    HideNoMoreLivesDialog();
    HideGameOverDialog();
    HideLevelSelect();
    HideDialogRestart();
}

void PanelNavigation::ShowStartPanel() {
    DisableBoardClicks = true;
    ShowPanel(StartPanel);
}

void PanelNavigation::HideStartPanel() {
    HidePanel(StartPanel);
}

void PanelNavigation::ShowLevelSelect() {
    PlaySelect();
    ShowBoard();
    ShowPanel(LevelPanel);
}

void PanelNavigation::HideLevelSelect() {
    HidePanel(LevelPanel);
}

void PanelNavigation::CloseLevelSelect() {
    // ShowStartPanel sets DisableBoardClicks and HideLevelSelect does not touch it, so the board
    // stays blocked.
    ShowStartPanel();
    HideLevelSelect();
}

void PanelNavigation::ShowDialogOutOfLives() {
    DisableBoardClicks = true;
    ShowPanel(DialogOutOfLives);
}

void PanelNavigation::HideNoMoreLivesDialog() {
    DisableBoardClicks = false;
    HidePanel(DialogOutOfLives);
}

void PanelNavigation::CloseDialogOutOfLives() {
    // Has to come before ShowStartPanel, since it clears the flag that ShowStartPanel sets.
    HideNoMoreLivesDialog();
    // Opened from the start screen there is no game below: back to the start screen rather
    // than to an empty board.
    const bool noGame = BoardManager::instance && BoardManager::instance->GetBoard().SizeX() == 0;
    // With the level select still showing, the player simply returns to it.
    if (noGame && !(LevelPanel && LevelPanel->activeSelf()))
        ShowStartPanel();
}

void PanelNavigation::HideGameOverDialog() {
    DisableBoardClicks = false;
    HidePanel(DialogGameOver);
}

void PanelNavigation::ShowDialogRestart() {
    HidePauseDialog();
    // Set after HidePauseDialog, which has just cleared it.
    DisableBoardClicks = true;
    PlaySelect();
    // Two players lose the board they have played so far, so they are asked too, but a new
    // board costs them no heart.
    if (TwoPlayers()) {
        // With no move made yet, or with the game already over, there is nothing to lose and the
        // new board comes without a question.
        const bool underWay = BoardManager::instance &&
                              BoardManager::instance->NumberOfMoves() > 0 &&
                              BoardManager::instance->Turn() != PlayerTurn::GameOver;
        if (underWay && DialogRestartTwoPlayers)
            ShowPanel(DialogRestartTwoPlayers);
        else
            RestartGame(false);
        return;
    }
    // A missing record counts as no game started: the restart goes ahead unasked and without using
    // a heart.
    const GameState* state = GameManager::SavedRecord();
    if (state && state->GameStarted)
        ShowPanel(DialogRestart);
    else
        RestartGame(false);
}

void PanelNavigation::HideDialogRestart() {
    DisableBoardClicks = false;
    HidePanel(DialogRestart);
    HidePanel(DialogRestartTwoPlayers);
}

void PanelNavigation::ShowDialogGiveUp() {
    HidePauseDialog();
    DisableBoardClicks = true;
    PlaySelect();
    const GameState* state = GameManager::SavedRecord();
    if (state && state->GameStarted)
        ShowPanel(DialogGiveUp);
    else
        GoToMainMenu();
}

void PanelNavigation::HideDialogGiveUp() {
    DisableBoardClicks = false;
    HidePanel(DialogGiveUp);
}

void PanelNavigation::ShowHelp() {
    DisableBoardClicks = true;
    ShowPanel(HelpPanel);
}

void PanelNavigation::HideHelp() {
    DisableBoardClicks = false;
    HidePanel(HelpPanel);
}

void PanelNavigation::ShowPauseDialog() {
    PlaySelect();
    DisableBoardClicks = true;
    ShowPanel(DialogPause);
}

void PanelNavigation::ShowSettings() {
    PlaySelect();
    DisableBoardClicks = true;
    // The settings take the pause dialog's place rather than showing its title behind them.
    settingsOverPause = DialogPause && DialogPause->activeSelf();
    // HidePanel rather than HidePauseDialog, which would play the sound a second time and let
    // presses through to the board.
    if (settingsOverPause)
        HidePanel(DialogPause);
    ShowPanel(DialogSettings);
}

void PanelNavigation::HideSettings() {
    PlaySelect();
    HidePanel(DialogSettings);
    if (settingsOverPause)
        ShowPanel(DialogPause);
    // Back to the pause dialog or the start screen it was opened from; both keep the board
    // still.
    DisableBoardClicks = settingsOverPause || (StartPanel && StartPanel->activeSelf());
    // Cleared last, because both the panel to show and the board flag above depend on it.
    settingsOverPause = false;
}

void PanelNavigation::HidePauseDialog() {
    PlaySelect();
    DisableBoardClicks = false;
    HidePanel(DialogPause);
}

void PanelNavigation::OpenGameOverDialog(const GameResult& result) {
    if (DialogGameOver == nullptr)
        return;
    // The result is filled in before the dialog is shown, so it does not come up with old figures.
    if (auto* dialog = DialogGameOver->GetComponent<GameOverDialog>())
        dialog->Init(result, TwoPlayers());
    ShowPanel(DialogGameOver);
}

}  // namespace hexaflip
