#include "art/GameIcon.h"

#include <algorithm>

#include "art/BoardColors.h"
#include "art/Paint.h"
#include "art/ShapeArt.h"

namespace hexaflip {
namespace {

// The start-up screen's honeycomb and its first player's piece.
constexpr engine::Color CELL_FILL{0.24f, 0.18f, 0.44f, 1};
constexpr engine::Color CELL_RIM = paint::WithAlpha(BoardColors::BACKDROP_SEAM, 1);
constexpr engine::Color PIECE = BoardColors::PLAYER1_COLOR;

}  // namespace

engine::Image GameIcon(int size) {
    size = std::max(size, 1);
    engine::Image icon = paint::BlankImage(size, size);
    // The cell fills the width; its 8 : 7 shape leaves a little room above and below.
    const int cellHeight = std::max(1, size * 7 / 8);
    paint::DrawOver(icon, ShapeArt::HexTile(size, cellHeight, CELL_FILL, CELL_RIM), 0,
                    (size - cellHeight) / 2);
    const int pieceSize = std::max(1, size * 5 / 8);
    paint::DrawOver(icon, ShapeArt::GlossyGem(pieceSize, PIECE), (size - pieceSize) / 2,
                    (size - pieceSize) / 2);
    return icon;
}

}  // namespace hexaflip
