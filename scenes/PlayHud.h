#pragma once

// The header of the board screen: both sides' names and counts (the side to move stands out,
// the computer's thinking shows), the level, the total score and the heart slots, the music and
// sound switches, the pause control, the boss decoration, the no-more-moves message on its
// backdrop, the victory shower, the boss level's introduction, the edit mode's level number,
// and the level's hint.

#include "engine/Transform.h"
#include "kit/Kit.h"
#include "scenes/GameArt.h"
#include "scenes/GameScene.h"
#include "screens/GameHud.h"

namespace hexaflip {

// `header` holds what the board stays below; `canvas` what may lie over the board.
GameHud BuildPlayHud(const kit::Kit& kit, engine::Transform* header, engine::Transform* canvas,
                     const UiSprites& sprites, const GameSceneSettings& settings);

}  // namespace hexaflip
