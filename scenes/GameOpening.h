#pragma once

#include "engine/Component.h"

namespace hexaflip {

// What the game scene opens with: the start screen, or a game the command line asks for.
enum class Opening {
    StartScreen,
    SavedLevel,  // the saved current level, as the start panel's play control would
    Level,       // one campaign level, as a level button would
    TwoPlayers,  // a two-player game on a generated board
};

// Starts the opening game once, when the scene starts, after the game play manager is set up.
class GameOpening : public engine::Component {
  public:
    hexaflip::Opening Opening = hexaflip::Opening::StartScreen;
    int Level = 1;

    void Start() override;
};

}  // namespace hexaflip
