#pragma once

// The game-over dialog: the title and result for the winner and the mode, the level's best
// score, both final counts, the next-level control when the next level is open, and a
// miniature of the final board. Filling it stops the music; what the game earned (the next
// level after a win) is already in the record.

#include <string>
#include <vector>

#include "board/GameRules.h"
#include "board/Vocabulary.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Pixels.h"
#include "text/Translation.h"

namespace engine {
class Transform;
namespace ui {
class Label;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace hexaflip {

namespace kit {
struct Kit;
}

class GameOverDialog : public engine::Component {
  public:
    // The draw's text has U+00B4 (acute accent) between "It" and "s", as the game shows it.
    static constexpr const char* DRAW_TEXT = text::Mark("It´s a draw!");
    // The card's height with the next-level control, and what its row takes.
    static constexpr float CARD_HEIGHT = 1560;
    static constexpr float NEXT_ROW_HEIGHT = 180;
    // In landscape the miniature stands beside the texts, on a card of one size.
    static constexpr engine::Vector2 LANDSCAPE_CARD{1900, 1000};
    // What the next-level row takes from the landscape column: its control and the space below.
    static constexpr float LANDSCAPE_NEXT_ROW = 190;

    engine::ui::Label* Title = nullptr;
    engine::ui::Label* ResultText = nullptr;
    engine::ui::Label* Stars = nullptr;  // this game's stars, beside a win
    engine::ui::Label* LevelScore = nullptr;
    engine::ui::Label* Player1Score = nullptr;
    engine::ui::Label* Player2Score = nullptr;
    engine::Transform* MiniBoard = nullptr;  // carries the grid layout
    engine::Prefab TileMini;                 // an image, coloured per cell
    engine::GameObject* ExitButton = nullptr;
    engine::GameObject* RestartButton = nullptr;
    engine::GameObject* NextButton = nullptr;
    // Names over the two counts, and the room the miniature is fitted into.
    engine::ui::Label* Player1Caption = nullptr;
    engine::ui::Label* Player2Caption = nullptr;
    engine::Vector2 MiniBoardRoom{600, 560};
    engine::ui::RectTransform* Card = nullptr;  // sized to the controls shown
    // The landscape column beside the miniature: the texts that hang from the card's top and
    // the controls that stand on its foot, which close up when the next-level row is hidden.
    std::vector<engine::ui::RectTransform*> ColumnTop, ColumnFoot;

    // Fills the dialog for a result already settled in the record (GameState::RecordResult):
    // the counts are the result's own.
    void Init(const GameResult& result, bool twoPlayers);
    // After the layout's switch of the window's shape: the portrait card follows the controls.
    void LateUpdate() override { FitCard(); }

    // The miniature's tile size for a board w columns wide and h rows high.
    static float TileSize(int w, int h);
    static engine::Vector2 TileSpacing(float tileSize);
    static engine::Color TileColor(CellType type);

  private:
    void FitCard();
    void ClearAllCells();
    void LayOutMiniBoard();
};

// Builds DialogGameOver with its GameOverDialog, inactive, under the canvas.
engine::GameObject* BuildGameOverDialog(const kit::Kit& kit, engine::Transform* canvas);

}  // namespace hexaflip
