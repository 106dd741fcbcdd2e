/*
 * Draws the full set of board pictures for one density, keeps the sets of the last few densities,
 * and composes a whole level from such a set. DrawBoardPicture works out the density from the
 * extent of the played cells and the size limits, then gets its set from DrawnBoardImages, which
 * calls DrawBoardImages only for a density it doesn't hold. The kept sets are shared by all
 * callers and have no lock, so calls must not overlap on different threads.
 */
#include "art/BoardPicture.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "art/BoardColors.h"
#include "art/Paint.h"
#include "art/ShapeArt.h"
#include "board/BoardGeometry.h"

namespace hexaflip {

namespace {

using engine::Image;
namespace art = hexaflip::ShapeArt;

using namespace BoardColors;

// Densities whose pixels are kept: the board widths of a run rarely give more.
constexpr size_t KEPT_DENSITIES = 4;

}  // namespace

BoardImages DrawBoardImages(float pixelsPerUnit) {
    auto pixels = [pixelsPerUnit](float worldUnits) {
        // At 100 pixels per unit the 0.62 piece is 62 pixels wide; at 0.5 it would round to 0, so
        // the floor of 1 keeps a picture from being empty.
        return std::max(1, static_cast<int>(std::lround(worldUnits * pixelsPerUnit)));
    };
    const int tileW = pixels(art::HEX_TILE_WIDTH);
    const int tileH = pixels(art::HEX_TILE_HEIGHT);
    const int piece = pixels(0.62f);
    BoardImages drawn;
    drawn.pixelsPerUnit = pixelsPerUnit;
    drawn.tile = art::HexTile(tileW, tileH, TILE_FILL, TILE_RIM);
    drawn.blocker = art::BlockerTile(tileW, tileH, BLOCKER_FILL, BLOCKER_RIM);
    drawn.player1 = art::GlossyGem(piece, PLAYER1_COLOR);
    drawn.player2 = art::FacetedGem(piece, PLAYER2_COLOR);
    drawn.player1Burst = art::Burst(pixels(0.5f), PLAYER1_COLOR);
    drawn.player2Burst = art::Burst(pixels(0.5f), PLAYER2_COLOR);
    drawn.selected = art::SelectionRing(pixels(0.84f), SELECTED_COLOR);
    drawn.cloneArea = art::CloneMarker(tileW, tileH, CLONE_COLOR);
    drawn.jumpArea = art::JumpMarker(tileW, tileH, JUMP_COLOR);
    drawn.cursor = art::CursorFrame(tileW, tileH, CURSOR_COLOR);
    drawn.player1LastMove = art::LastMoveMark(tileW, tileH, PLAYER1_COLOR);
    drawn.player2LastMove = art::LastMoveMark(tileW, tileH, PLAYER2_COLOR);
    for (uint32_t i = 0; i < drawn.player1Splatters.size(); ++i) {
        // The last argument runs 1 to 3 here and 11 to 13 for player two, so no two of the six
        // splatters are asked for with the same number.
        drawn.player1Splatters[i] = art::Splatter(pixels(0.9f), PLAYER1_COLOR, i + 1);
        drawn.player2Splatters[i] = art::Splatter(pixels(0.9f), PLAYER2_COLOR, i + 11);
    }
    return drawn;
}

// The reference is for use before the next call: a later call can move another density's set into
// that place or drop it.
const BoardImages& DrawnBoardImages(float pixelsPerUnit) {
    static std::deque<BoardImages> kept;  // most recent first
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        // An exact comparison, so a density that differs only by rounding counts as new and is
        // drawn again.
        if (it->pixelsPerUnit == pixelsPerUnit) {
            // Moves the hit to the front and the newer sets back by one: A B C with a hit on C
            // becomes C A B. The back thus stays the least recently used set, the one dropped
            // below.
            std::rotate(kept.begin(), it, it + 1);
            return kept.front();
        }
    }
    kept.push_front(DrawBoardImages(pixelsPerUnit));
    if (kept.size() > KEPT_DENSITIES)
        kept.pop_back();
    return kept.front();
}

Image DrawBoardPicture(const CellGrid& cells, int maxWidth, int maxHeight) {
    if (cells.SizeX() <= 0 || cells.SizeY() <= 0 || maxWidth <= 0 || maxHeight <= 0)
        return {};
    // The cells that are played on: a small level inside a large grid of blockers fills the
    // picture as a board of its own size would, rather than a corner of it.
    int minX = cells.SizeX(), maxX = -1, minY = cells.SizeY(), maxY = -1;
    for (int x = 0; x < cells.SizeX(); ++x) {
        for (int y = 0; y < cells.SizeY(); ++y) {
            if (cells.At(x, y) == CellType::Blocker)
                continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    // Still -1 when no played cell was found.
    if (maxX < 0)
        return {};
    // Their extent in world units, as the board places its cells.
    const float width = (maxX - minX) * CELL_SPACING_X + art::HEX_TILE_WIDTH;
    // Spacing counts between cell centres, so one whole tile is added for the two outer halves; a
    // single row still has a tile's height, which keeps the division below from meeting zero.
    const float height = (maxY - minY) * CELL_SPACING_Y + art::HEX_TILE_HEIGHT;
    // The tighter side decides: an extent of 4 x 2 units in 200 x 200 pixels gives min(50, 100) =
    // 50, so a picture of 200 x 100.
    const float density = std::min(maxWidth / width, maxHeight / height);
    const BoardImages& drawn = DrawnBoardImages(density);
    Image picture =
        paint::BlankImage(std::min(maxWidth, static_cast<int>(std::ceil(width * density))),
                          std::min(maxHeight, static_cast<int>(std::ceil(height * density))));
    auto centred = [&](const Image& image, float centreX, float centreY) {
        paint::DrawOver(picture, image, static_cast<int>(std::lround(centreX - image.width / 2.0f)),
                        static_cast<int>(std::lround(centreY - image.height / 2.0f)));
    };
    for (int x = minX; x <= maxX; ++x) {
        for (int y = minY; y <= maxY; ++y) {
            const CellType type = cells.At(x, y);
            if (type == CellType::Blocker)
                continue;
            // Row 0 is at the bottom of the board, the top of a picture is its first row.
            const float centreX = (art::HEX_TILE_WIDTH / 2 + (x - minX) * CELL_SPACING_X) * density;
            // The lowest played row lands half a tile above the bottom edge, the highest half a
            // tile below the top.
            const float centreY =
                (height - art::HEX_TILE_HEIGHT / 2 - (y - minY) * CELL_SPACING_Y) * density;
            // The tile goes first, since the piece is composited over it.
            centred(drawn.tile, centreX, centreY);
            if (type == CellType::Player1)
                centred(drawn.player1, centreX, centreY);
            else if (type == CellType::Player2)
                centred(drawn.player2, centreX, centreY);
        }
    }
    return picture;
}

}  // namespace hexaflip
