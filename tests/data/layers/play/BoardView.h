#pragma once

// "board/Rules.h" is the core's: no top-level folder is called board.
#include "board/Rules.h"
#include "engine/Sprite.h"

struct BoardView {
    Rules Model;
    Sprite Look;
};
