#pragma once

// The colours of the board's pictures, shared by the board, the drawn examples of the help and
// the screens' palette (kit/Palette.h), which takes the sides' colours from here.

#include "engine/platform/Backend.h"

namespace hexaflip::BoardColors {

using engine::Color;

inline constexpr Color TILE_FILL{0.80f, 0.84f, 0.90f, 1};
inline constexpr Color TILE_RIM{0.45f, 0.50f, 0.60f, 1};
inline constexpr Color BLOCKER_FILL{0.30f, 0.32f, 0.38f, 1};
inline constexpr Color BLOCKER_RIM{0.16f, 0.17f, 0.21f, 1};
// The sides' colours, also those of the start-up screen and the game's icon.
inline constexpr Color PLAYER1_COLOR{0.95f, 0.42f, 0.16f, 1};
inline constexpr Color PLAYER2_COLOR{0.2f, 0.55f, 0.95f, 1};
inline constexpr Color SELECTED_COLOR{1.00f, 0.90f, 0.20f, 1};
inline constexpr Color CLONE_COLOR{0.30f, 0.85f, 0.35f, 0.75f};
inline constexpr Color JUMP_COLOR{0.75f, 0.35f, 0.95f, 1};
// The keyboard's cursor: white, apart from every other mark of the board.
inline constexpr Color CURSOR_COLOR{0.97f, 0.98f, 1.00f, 1};
inline constexpr Color BOSS_COLOR{0.85f, 0.10f, 0.20f, 1};

}  // namespace hexaflip::BoardColors
