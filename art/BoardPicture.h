#pragma once

// The board's pictures at one drawing density, and a whole board drawn as one picture (a
// level's thumbnail). Pixels only: the scenes turn them into sprites, the build step that draws
// the thumbnails writes them as files.

#include <array>

#include "board/CellGrid.h"
#include "engine/Pixels.h"

namespace hexaflip {

struct BoardImages {
    float pixelsPerUnit = 0;
    engine::Image tile, blocker, player1, player2, player1Burst, player2Burst, selected, cloneArea,
        jumpArea, cursor, player1LastMove, player2LastMove;
    std::array<engine::Image, 3> player1Splatters, player2Splatters;
};

// The board's pictures at `pixelsPerUnit`, drawn anew.
BoardImages DrawBoardImages(float pixelsPerUnit);
// The same, drawn once and kept for the last few densities (the thumbnails of many levels).
const BoardImages& DrawnBoardImages(float pixelsPerUnit);

// A board as the game draws it (tiles and pieces, no blockers), its played cells as large as
// fit in `maxWidth` x `maxHeight` pixels, on a transparent ground: a level's thumbnail. A board
// of blockers alone gives an empty picture.
engine::Image DrawBoardPicture(const CellGrid& cells, int maxWidth, int maxHeight);

}  // namespace hexaflip
