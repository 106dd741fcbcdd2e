#pragma once

// A short shower of pieces over the board when a side wins, in the winner's colour and gold:
// it plays out within the pause before the game-over dialog. The pieces are made once with the
// screen and reused.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace hexaflip {

class Celebration : public engine::Component {
  public:
    static constexpr float SECONDS = 2.2f;
    // Canvas units per second, and per second squared downwards.
    static constexpr float SPEED = 1500;
    static constexpr float GRAVITY = 1900;

    std::vector<engine::ui::Image*> Pieces;
    engine::ui::CanvasGroup* Group = nullptr;

    // Starts the shower from the centre of the board; the pieces take `color` and gold in turn.
    void Play(engine::Color color);
    bool Playing() const { return playing; }

  private:
    engine::Sequence Shower(engine::Color color);
    bool playing = false;
};

}  // namespace hexaflip
