#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "scenes/GameArt.h"

namespace hexaflip {

// The board's cell template: a CellController with one child object per picture, and the two
// capture splatters as templates of their own. Copies share the pictures of `art`.
engine::Prefab MakeTileTemplate(std::shared_ptr<BoardArt> art);

}  // namespace hexaflip
