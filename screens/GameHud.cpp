/*
 * Copies the course of play into labels and switches parts of the board screen on and off. It
 * keeps no game state of its own, only pointers filled in from outside, and a null object,
 * animator or celebration is passed over. Order matters in one place: ShowBossLevel reads the
 * title back from the label that ShowLevel writes.
 */
#include "screens/GameHud.h"

#include "board/SideNames.h"
#include "engine/ui/Label.h"
#include "kit/LabelText.h"
#include "screens/LevelHintBox.h"
#include "text/Translation.h"

namespace hexaflip {

void GameHud::HideUntilNeeded() {
    if (FlashTextObject)
        FlashTextObject->SetActive(false);
    if (BossLevelObject)
        BossLevelObject->SetActive(false);
}

void GameHud::ShowSides(bool twoPlayers) {
    kit::SetLabelText(Player1Name, SideNamesFor(twoPlayers).Player1);
    kit::SetLabelText(Player2Name, SideNamesFor(twoPlayers).Player2);
    if (LevelScoreAndHearts)
        LevelScoreAndHearts->SetActive(!twoPlayers);
}

void GameHud::ShowScores(int player1Score, int player2Score) {
    kit::SetLabelText(Player1Score, std::to_string(player1Score));
    kit::SetLabelText(Player2Score, std::to_string(player2Score));
}

void GameHud::ShowLevel(int level, const std::string& title) {
    kit::SetLabelText(LevelNumber, std::to_string(level));
    kit::SetLabelText(LevelTitle, title);
}

void GameHud::ShowTotalScore(int64_t total) {
    kit::SetLabelText(ScoreNumber, std::to_string(total));
}

// The box gets its text before its object is shown. An empty hint hides the object, which also
// removes a hint left from an earlier level.
void GameHud::ShowLevelHint(const std::string& hint) {
    if (!LevelHintObject)
        return;
    if (LevelHint)
        LevelHint->Show(hint);
    LevelHintObject->SetActive(!hint.empty());
}

void GameHud::HideLevelHint() {
    if (LevelHintObject && LevelHintObject->activeSelf())
        LevelHintObject->SetActive(false);
}

// `moving` is the side that can still play, so the stuck side is the other one: at Player1Turn
// against the computer the first line is "The enemy cannot move". A turn value other than
// Player2Turn counts as player 1's.
GameHud::NoMoreMovesLines GameHud::NoMoreMovesText(PlayerTurn moving, bool twoPlayers) {
    const bool firstMoves = moving != PlayerTurn::Player2Turn;
    if (twoPlayers)
        return firstMoves ? NoMoreMovesLines{text::Tr("Player 2 cannot move"),
                                             text::Tr("Player 1 fills the board")}
                          : NoMoreMovesLines{text::Tr("Player 1 cannot move"),
                                             text::Tr("Player 2 fills the board")};
    return firstMoves ? NoMoreMovesLines{text::Tr("The enemy cannot move"),
                                         text::Tr("Your pieces fill the board")}
                      : NoMoreMovesLines{text::Tr("You cannot move"),
                                         text::Tr("The enemy fills the board")};
}

void GameHud::ShowNoMoreMoves(PlayerTurn moving, bool twoPlayers) {
    if (!FlashTextObject)
        return;
    const NoMoreMovesLines lines = NoMoreMovesText(moving, twoPlayers);
    kit::SetLabelText(NoMoreMovesStuck, lines.stuck);
    kit::SetLabelText(NoMoreMovesPlaysOn, lines.playsOn);
    // The flash plays on activation, so an object still active from an earlier message is switched
    // off first.
    FlashTextObject->SetActive(false);
    FlashTextObject->SetActive(true);
}

void GameHud::ShowBossLevel(bool boss) {
    if (BossLevelObject)
        BossLevelObject->SetActive(boss);
    if (BossIntro) {
        // Switched off for ordinary levels too, and off before on so that a second boss level
        // activates the card anew.
        BossIntro->SetActive(false);
        if (boss) {
            kit::SetLabelText(BossIntroTitle, kit::LabelText(LevelTitle));
            BossIntro->SetActive(true);
        }
    }
}

void GameHud::PlayBossAnimation() {
    if (BossAnim)
        BossAnim->Play(0);
}

void GameHud::Celebrate(engine::Color color) {
    if (VictoryCelebration)
        VictoryCelebration->Play(color);
}

}  // namespace hexaflip
