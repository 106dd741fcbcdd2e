#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "board/CellGrid.h"

namespace hexaflip {

// The families of starting shapes for new levels. Outnumbered gives the computer more pieces
// than the player, on worse cells: the corners and the edges.
enum class ShapeStyle { Open, Pillars, Walls, Islands, Corridors, Rings, Outnumbered };

// The sizes the campaign uses: odd widths 7 to 15 and odd heights 13 to 19. Both odd makes W + H
// even, so the mirror image of a playable cell is playable too.
inline constexpr int MIN_LEVEL_WIDTH = 7;
inline constexpr int MAX_LEVEL_WIDTH = 15;
inline constexpr int MIN_LEVEL_HEIGHT = 13;
inline constexpr int MAX_LEVEL_HEIGHT = 19;
bool IsSupportedLevelSize(int sizeX, int sizeY);
// "odd widths 7 to 15, odd heights 13 to 19", for messages.
std::string SupportedLevelSizesText();

std::span<const ShapeStyle> AllShapeStyles();
std::string_view ShapeStyleName(ShapeStyle style);
std::optional<ShapeStyle> ShapeStyleByName(std::string_view name);

// A starting point for a new level: blockers mirrored both ways, the start pieces, every open
// cell within reach of some piece and a move for each side. The same arguments always give the
// same board. Throws std::invalid_argument for a size outside IsSupportedLevelSize.
CellGrid GenerateLevelShape(int sizeX, int sizeY, int seed, ShapeStyle style);

}  // namespace hexaflip
