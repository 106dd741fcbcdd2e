#pragma once

// The colours of the game's world: the board's pictures and the honeycomb behind it. The board,
// the drawn examples of the help, the scenes and the screens' palette (kit/Palette.h) take
// them from here; nothing here takes a colour from above.

#include "engine/Pixels.h"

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
// The honeycomb behind the board and every panel, darker towards the bottom, with light seams;
// the game's icon outlines its cell in the seams' colour.
inline constexpr Color BACKDROP_TOP{0.18f, 0.13f, 0.34f, 1};
inline constexpr Color BACKDROP_BOTTOM{0.07f, 0.05f, 0.16f, 1};
inline constexpr Color BACKDROP_SEAM{0.42f, 0.36f, 0.70f, 0.55f};

}  // namespace hexaflip::BoardColors
