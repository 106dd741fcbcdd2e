#pragma once

// Whose turn it is, on the board screen: the side to move stands out on a plate of its colour
// while the other side's name and count dim; while the computer thinks, a line under its count
// says so, and in a game of two people the same line says whose turn it is.

#include <string>

#include "board/Vocabulary.h"
#include "engine/Component.h"
#include "engine/ui/Label.h"

namespace hexaflip {

namespace kit {
class SlicedImage;
}

class TurnIndicator : public engine::Component {
  public:
    kit::SlicedImage* Player1Plate = nullptr;
    kit::SlicedImage* Player2Plate = nullptr;
    engine::ui::Label* Player1Name = nullptr;
    engine::ui::Label* Player1Score = nullptr;
    engine::ui::Label* Player2Name = nullptr;
    engine::ui::Label* Player2Score = nullptr;
    engine::ui::Label* Player1Thinking = nullptr;
    engine::ui::Label* Player2Thinking = nullptr;

    void Update() override;

    // The colours of a side's plate and of its name and count.
    struct SideLook {
        engine::Color plate, text;
    };
    static SideLook Look(CellType side, bool toMove);
    // "Player 1's turn" or "Player 2's turn".
    static std::string TurnText(PlayerTurn turn);

    // "Thinking" followed by one to three dots, turning every third of a second.
    static std::string ThinkingText(double seconds);
};

}  // namespace hexaflip
