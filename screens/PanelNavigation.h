#pragma once

// Which panel or dialog of the game screen is shown, and whether presses on the board count
// while it is: the game play manager's moves between its screens, apart from the course of play.

#include "board/GameRules.h"
#include "engine/GameObject.h"

namespace hexaflip {

class PanelNavigation {
  public:
    virtual ~PanelNavigation();

    // True while a panel or a dialog covers the board: presses on it count for nothing.
    bool DisableBoardClicks = true;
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
    // Fills the game-over dialog with the result, both counts with it, and shows it.
    void OpenGameOverDialog(const GameResult& result);

    // What the moves between screens ask of the course of play.
    virtual bool TwoPlayers() const = 0;
    virtual void RestartGame(bool useHeart) = 0;
    virtual void GoToMainMenu() = 0;

  protected:
    // Hides the start screen, the level select and the dialogs that end on the board.
    void ShowBoard();
    void ShowPanel(engine::GameObject* panel);
    void HidePanel(engine::GameObject* panel);
    // The "Select" sound of a control.
    static void PlaySelect();

  private:
    bool settingsOverPause = false;  // Done brings the pause dialog back
};

}  // namespace hexaflip
