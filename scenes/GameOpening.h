#pragma once

#include "engine/Component.h"

namespace hexaflip {

// What the game scene plays once it has loaded. Until the start panel offers the choice, the
// command line makes it.
enum class Opening {
    SavedLevel,  // the saved current level, as the start panel's play control would
    Level,       // one campaign level, as a level button would
    TwoPlayers,  // a two-player game on a generated board
};

// Starts the opening game once, when the scene starts, after the game play manager is set up.
class GameOpening : public engine::Component {
  public:
    hexaflip::Opening Opening = hexaflip::Opening::SavedLevel;
    int Level = 1;

    void Start() override;
};

}  // namespace hexaflip
