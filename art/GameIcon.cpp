#include "art/GameIcon.h"

#include <algorithm>
#include <cmath>

#include "art/BoardColors.h"
#include "art/ShapeArt.h"

namespace hexaflip {
namespace {

// The start-up screen's honeycomb and its first player's piece.
constexpr engine::Color CELL_FILL{0.24f, 0.18f, 0.44f, 1};
constexpr engine::Color CELL_RIM{0.42f, 0.36f, 0.7f, 1};
constexpr engine::Color PIECE = BoardColors::PLAYER1_COLOR;

// Draws `top` over `bottom` (straight alpha) with its top left corner at (left, top).
void DrawOver(engine::Image& bottom, const engine::Image& topImage, int left, int top) {
    for (int y = 0; y < topImage.height; ++y) {
        for (int x = 0; x < topImage.width; ++x) {
            const int bx = left + x;
            const int by = top + y;
            if (bx < 0 || by < 0 || bx >= bottom.width || by >= bottom.height)
                continue;
            const uint8_t* src = &topImage.rgba[static_cast<size_t>(y * topImage.width + x) * 4];
            uint8_t* dst = &bottom.rgba[static_cast<size_t>(by * bottom.width + bx) * 4];
            const float sa = src[3] / 255.0f;
            const float da = dst[3] / 255.0f;
            const float a = sa + da * (1 - sa);
            for (int c = 0; c < 3; ++c) {
                const float value = a > 0 ? (src[c] * sa + dst[c] * da * (1 - sa)) / a : 0;
                dst[c] = static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
            }
            dst[3] = static_cast<uint8_t>(std::lround(a * 255));
        }
    }
}

}  // namespace

engine::Image GameIcon(int size) {
    size = std::max(size, 1);
    engine::Image icon;
    icon.width = size;
    icon.height = size;
    icon.rgba.assign(static_cast<size_t>(size) * size * 4, 0);
    // The cell fills the width; its 8 : 7 shape leaves a little room above and below.
    const int cellHeight = std::max(1, size * 7 / 8);
    DrawOver(icon, ShapeArt::HexTile(size, cellHeight, CELL_FILL, CELL_RIM), 0,
             (size - cellHeight) / 2);
    const int pieceSize = std::max(1, size * 5 / 8);
    DrawOver(icon, ShapeArt::GlossyGem(pieceSize, PIECE), (size - pieceSize) / 2,
             (size - pieceSize) / 2);
    return icon;
}

}  // namespace hexaflip
