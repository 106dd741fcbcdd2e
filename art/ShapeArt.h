#pragma once

// Pictures drawn by code: the board's tiles and pieces, highlights, effects and UI shapes. Pure
// pixel work into engine::Image (straight alpha), anti-aliased from signed distances, so every
// backend (and every test) gets the same pixels without any art files.

#include <cstdint>

#include "engine/Pixels.h"

namespace hexaflip::ShapeArt {

using engine::Color;
using engine::Image;

// The board's cell, flat-topped, in world units. Cells sit at (0.72 x, 0.42 y) with x + y even,
// so the tile's vertices are (+-0.48, 0) and (+-0.24, +-0.42): the slanted edge of one cell
// lies exactly on the slanted edge of its diagonal neighbour, and the flat edges of cells in one
// column touch 0.84 apart.
inline constexpr float HEX_TILE_WIDTH = 0.96f;
inline constexpr float HEX_TILE_HEIGHT = 0.84f;
inline constexpr float HEX_TILE_TOP_HALF_WIDTH = 0.24f;

// True when a point (world units, relative to the tile's centre) lies inside the tile.
bool InsideHexTile(float x, float y);

// The empty cell: a bevelled plate with a darker rim. A width : height of 8 : 7 keeps it regular.
Image HexTile(int width, int height, Color fill, Color rim);
// A cell that cannot be played: a sunken, darker plate with a carved cross.
Image BlockerTile(int width, int height, Color fill, Color rim);

// The two sides' pieces: a round, glossy cabochon with a ring engraved in it, and a faceted,
// pointy-topped cut gem with a hexagonal table. Different in outline and marking as well as in
// colour, so the sides stay apart for colour-blind players too.
Image GlossyGem(int size, Color base);
Image FacetedGem(int size, Color base);

// Highlights. The selected piece gets a glowing ring around it; a clone destination a soft filled
// plate; a jump destination a dashed outline (hollow: the piece would leave its cell).
Image SelectionRing(int size, Color color);
Image CloneMarker(int width, int height, Color color);
Image JumpMarker(int width, int height, Color color);
// The keyboard's cursor: a bold hexagonal frame on the tile's edge, with a dark rim outside so
// it reads on light and dark cells alike.
Image CursorFrame(int width, int height, Color color);
// Where the last move left from and arrived: a soft glow along the tile's rim, in the mover's
// colour, that stays under the pieces.
Image LastMoveMark(int width, int height, Color color);

// Effects. The burst is a glowing spark with a tail along -x, for a sprite rotated to its flight.
Image Burst(int size, Color color);
// A paint splash: a wobbly blob with droplets; `seed` picks the shape.
Image Splatter(int size, Color color, uint32_t seed);

// UI shapes.
Image RoundedRect(int width, int height, float radius, Color fill, Color border = {0, 0, 0, 0},
                  float borderWidth = 0);
Image Heart(int size, Color color);
Image Circle(int size, Color color);

// A background of honeycomb cells (the board's geometry) with shaded faces and light seams.
// `cellWidth` is the width of one cell in pixels.
Image Honeycomb(int width, int height, Color top, Color bottom, Color seam, float cellWidth);

}  // namespace hexaflip::ShapeArt
