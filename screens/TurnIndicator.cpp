#include "screens/TurnIndicator.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "kit/Palette.h"
#include "kit/SlicedImage.h"
#include "play/BoardManager.h"
#include "screens/GamePlayManager.h"

namespace hexaflip {

namespace {

constexpr float PLATE_ALPHA = 0.3f;
constexpr float DIMMED_ALPHA = 0.45f;

void Mark(kit::SlicedImage* plate, engine::ui::Label* name, engine::ui::Label* score,
          engine::Color color, engine::Color text, bool toMove) {
    if (plate)
        plate->color =
            toMove ? engine::Color{color.r, color.g, color.b, PLATE_ALPHA}
                   : engine::Color{kit::CARD_INSET.r, kit::CARD_INSET.g, kit::CARD_INSET.b, 0.55f};
    for (engine::ui::Label* label : {name, score}) {
        if (label)
            label->color = {text.r, text.g, text.b, toMove ? 1 : DIMMED_ALPHA};
    }
}

void Show(engine::ui::Label* label, bool shown, const std::string& text) {
    if (label == nullptr)
        return;
    label->gameObject->SetActive(shown);
    label->text = text;
}

}  // namespace

std::string TurnIndicator::ThinkingText(double seconds) {
    const int dots = static_cast<int>(std::floor(seconds * 3)) % 3 + 1;
    return "Thinking" + std::string(static_cast<size_t>(dots), '.');
}

void TurnIndicator::Update() {
    const GamePlayManager* play = GamePlayManager::instance;
    if (play == nullptr)
        return;
    const bool over = play->CurrentTurn == PlayerTurn::GameOver;
    const bool first = play->CurrentTurn == PlayerTurn::Player1Turn;
    Mark(Player1Plate, Player1Name, Player1Score, kit::PLAYER1, kit::PLAYER1_TEXT, !over && first);
    Mark(Player2Plate, Player2Name, Player2Score, kit::PLAYER2, kit::PLAYER2_TEXT, !over && !first);
    // The computer plays the second side alone, or both under automatic play, where it takes
    // the player's side over only after the player's first move.
    const bool moved =
        BoardManager::instance != nullptr && BoardManager::instance->NumberOfMoves() > 0;
    const bool computer1 = play->TestAutoPlay && moved;
    const bool computer2 = play->TestAutoPlay || !play->TwoPlayers;
    const std::string text = ThinkingText(engine::Time::unscaledTime);
    Show(Player1Thinking, !over && first && computer1, text);
    Show(Player2Thinking, !over && !first && computer2, text);
}

}  // namespace hexaflip
