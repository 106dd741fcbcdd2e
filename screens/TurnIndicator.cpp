#include "screens/TurnIndicator.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "kit/Palette.h"
#include "kit/SlicedImage.h"
#include "play/BoardManager.h"
#include "screens/GamePlayManager.h"
#include "text/Translation.h"

namespace hexaflip {

namespace {

constexpr float PLATE_ALPHA = 0.3f;
constexpr float IDLE_PLATE_ALPHA = 0.55f;
// The idle side's name and count step back but stay readable on their plate.
constexpr float DIMMED_ALPHA = 0.8f;

void Mark(kit::SlicedImage* plate, engine::ui::Label* name, engine::ui::Label* score, CellType side,
          bool toMove) {
    const TurnIndicator::SideLook look = TurnIndicator::Look(side, toMove);
    if (plate)
        plate->color = look.plate;
    for (engine::ui::Label* label : {name, score}) {
        if (label)
            label->color = look.text;
    }
}

void Show(engine::ui::Label* label, bool shown, const std::string& text) {
    if (label == nullptr)
        return;
    label->gameObject->SetActive(shown);
    label->text = text;
}

}  // namespace

TurnIndicator::SideLook TurnIndicator::Look(CellType side, bool toMove) {
    const engine::Color color = side == CellType::Player1 ? kit::PLAYER1 : kit::PLAYER2;
    const engine::Color text = side == CellType::Player1 ? kit::PLAYER1_TEXT : kit::PLAYER2_TEXT;
    if (toMove)
        return {{color.r, color.g, color.b, PLATE_ALPHA}, text};
    return {{kit::CARD_INSET.r, kit::CARD_INSET.g, kit::CARD_INSET.b, IDLE_PLATE_ALPHA},
            {text.r, text.g, text.b, DIMMED_ALPHA}};
}

std::string TurnIndicator::TurnText(PlayerTurn turn) {
    return (turn == PlayerTurn::Player2Turn ? text::Tr("Player 2's turn")
                                            : text::Tr("Player 1's turn"));
}

std::string TurnIndicator::ThinkingText(double seconds) {
    const int dots = static_cast<int>(std::floor(seconds * 3)) % 3 + 1;
    // TRANSLATORS: the computer's turn, followed by one to three dots.
    return text::Tr("Thinking") + std::string(static_cast<size_t>(dots), '.');
}

void TurnIndicator::Update() {
    const BoardManager* board = BoardManager::instance;
    if (GamePlayManager::instance == nullptr || board == nullptr)
        return;
    const bool over = board->Turn() == PlayerTurn::GameOver;
    const bool first = board->Turn() == PlayerTurn::Player1Turn;
    Mark(Player1Plate, Player1Name, Player1Score, CellType::Player1, !over && first);
    Mark(Player2Plate, Player2Name, Player2Score, CellType::Player2, !over && !first);
    // The computer plays the second side alone, or both under automatic play, where it takes
    // the player's side over only after the player's first move.
    const bool moved = board->NumberOfMoves() > 0;
    const bool computer1 = board->TestAutoPlay && moved;
    const bool computer2 = board->TestAutoPlay || !board->TwoPlayers();
    // Two people sharing the device read whose turn it is under the plate that is lit.
    const bool inWords = board->TwoPlayers() && !board->TestAutoPlay;
    const std::string text =
        inWords ? TurnText(board->Turn()) : ThinkingText(engine::Time::unscaledTime);
    Show(Player1Thinking, !over && first && (computer1 || inWords), text);
    Show(Player2Thinking, !over && !first && (computer2 || inWords), text);
}

}  // namespace hexaflip
