#pragma once

#include "engine/GameObject.h"
#include "scenes/GameArt.h"

namespace hexaflip {

// The board's cell template: a CellController with one child object per picture, and the two
// capture splatters as templates of their own. Copies share the sprites' textures.
engine::Prefab MakeTileTemplate(const BoardSprites& sprites);

}  // namespace hexaflip
