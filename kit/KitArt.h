#pragma once

// The pixels of the widget kit, drawn by code: pure pixel work into engine::Image (straight
// alpha), so every backend and every test gets the same pictures without art files.

#include "engine/Pixels.h"
#include "kit/Icon.h"

namespace hexaflip::kit {

// A white icon on transparent ground, `size` pixels square; it takes its colour from the tint.
engine::Image IconImage(Icon icon, int size);

// A round switch: a coloured plate with the icon; off, a grey plate, a dimmed icon and a red
// slash, so that the state reads without colour too.
engine::Image SwitchImage(Icon icon, bool on, int size);

// A heart slot: full, a glossy red heart; empty, a dark hollow one with a light rim.
engine::Image HeartImage(bool full, int size);

// A board cell of the game-over miniature, white, flat-topped in the board's proportions
// (0.96 wide, 0.84 high) across a square picture; tinted per cell.
engine::Image MiniTileImage(int size);

// Nine-slice pictures; each names the border (pixels) that must not stretch.
inline constexpr int FACE_SIZE = 96;
inline constexpr int FACE_BORDER = 40;
// A button face in greys, lighter at the top, tinted by the button's colour; a radius of half
// FACE_SIZE makes a round face.
engine::Image ButtonFaceImage(float radius = 34);
inline constexpr int CARD_SIZE = 128;
inline constexpr int CARD_BORDER_PIXELS = 52;
// The dialog card: dark violet with a light rim and a soft inner glow.
engine::Image CardImage();
// A rounded well inside a card, in white, tinted when drawn.
engine::Image WellImage();

// One period of the honeycomb backdrop's seams (transparent faces), so that it tiles without
// seams at any aspect and the hexagons stay regular. The board's cell proportions.
inline constexpr int HONEYCOMB_TILE_WIDTH = 216;   // two columns
inline constexpr int HONEYCOMB_TILE_HEIGHT = 126;  // two rows of cells
engine::Image HoneycombTileImage();
// A vertical blend, one pixel wide, to be stretched.
engine::Image GradientImage(engine::Color top, engine::Color bottom);

}  // namespace hexaflip::kit
