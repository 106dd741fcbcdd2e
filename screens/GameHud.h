#pragma once

// What the course of play writes on the board screen: both sides' names and counts, the level,
// its title and hint, the total score, the no-more-moves message, the boss decoration and its
// introduction, the victory shower. The scene layout builds it; the game play manager holds it.

#include <cstdint>
#include <string>

#include "board/Vocabulary.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "screens/Celebration.h"

namespace engine::ui {
class Label;
}

namespace hexaflip {

class LevelHintBox;

struct GameHud {
    engine::ui::Label* Player1Score = nullptr;
    engine::ui::Label* Player2Score = nullptr;
    engine::ui::Label* Player1Name = nullptr;
    engine::ui::Label* Player2Name = nullptr;
    engine::GameObject* BossLevelObject = nullptr;
    engine::GameObject* FlashTextObject = nullptr;  // plays its flash each time it is activated
    // Under "No more moves!": the side that is stuck, and the side that plays on.
    engine::ui::Label* NoMoreMovesStuck = nullptr;
    engine::ui::Label* NoMoreMovesPlaysOn = nullptr;
    engine::GameObject* LevelScoreAndHearts = nullptr;
    engine::Animator* BossAnim = nullptr;
    engine::ui::Label* EditModeLevelNumber = nullptr;
    engine::ui::Label* LevelNumber = nullptr;
    engine::ui::Label* LevelTitle = nullptr;  // the level text's title, under the number
    // The level text's hint, over the board from the start of the level to its first move.
    engine::GameObject* LevelHintObject = nullptr;
    LevelHintBox* LevelHint = nullptr;
    engine::ui::Label* ScoreNumber = nullptr;
    // The shower over the board when a game is won.
    Celebration* VictoryCelebration = nullptr;
    // The boss level's introduction card and its title line.
    engine::GameObject* BossIntro = nullptr;
    engine::ui::Label* BossIntroTitle = nullptr;

    // The flash and the boss decoration wait hidden for their moment.
    void HideUntilNeeded();
    // "You" and "Enemy" against the computer, "Player 1" and "Player 2" among two; the level,
    // the total score and the hearts only against the computer.
    void ShowSides(bool twoPlayers);
    void ShowScores(int player1Score, int player2Score);
    void ShowLevel(int level, const std::string& title);
    void ShowTotalScore(int64_t total);
    // Over the board until the first move; an empty hint shows nothing.
    void ShowLevelHint(const std::string& hint);
    void HideLevelHint();

    // The two lines under "No more moves!": the side that cannot move, and that the other, the
    // side to move, plays out its moves.
    struct NoMoreMovesLines {
        std::string stuck, playsOn;
    };
    static NoMoreMovesLines NoMoreMovesText(PlayerTurn moving, bool twoPlayers);
    // Plays the flash again, naming the sides as they are at `moving`'s turn.
    void ShowNoMoreMoves(PlayerTurn moving, bool twoPlayers);

    // The boss decoration, and the introduction card with the level's title.
    void ShowBossLevel(bool boss);
    void PlayBossAnimation();
    void Celebrate(engine::Color color);
};

}  // namespace hexaflip
