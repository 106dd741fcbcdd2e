#pragma once

// "board/Rules.h" is the core's: the game's board folder has no such file.
#include "board/Rules.h"
#include "engine/Sprite.h"

struct BoardView {
    Rules Model;
    Sprite Look;
};
