#pragma once

#include "scenes/GameScene.h"

namespace hexaflip {

// The editor of a development build in the place of the game scene: the board of the game with
// the editor's panel above it. It opens campaign level `settings.Level` when the game was asked
// for a level, else a new shape, and saves into `settings.ExportFolder` (empty: the "Boards"
// folder in the data folder).
void BuildEditorScene(const GameSceneSettings& settings);

}  // namespace hexaflip
