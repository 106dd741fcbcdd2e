#pragma once

// The game's icon: an orange piece on a honeycomb cell, drawn by the game's own art code at any
// size, for the window and for the desktop's icon theme.

#include "engine/Pixels.h"

namespace hexaflip {

// A square picture of `size` x `size` pixels, transparent around the cell.
engine::Image GameIcon(int size);

}  // namespace hexaflip
