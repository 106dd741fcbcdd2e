#include "scenes/GameArt.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "art/BoardColors.h"
#include "art/ShapeArt.h"
#include "board/BoardGeometry.h"
#include "engine/Camera.h"
#include "scenes/StartupScene.h"

namespace hexaflip {

namespace {

using engine::Color;
using engine::Image;
namespace art = hexaflip::ShapeArt;

using namespace BoardColors;

constexpr float FALLBACK_PIXELS_PER_UNIT = 100;
// Densities whose pixels are kept: the board widths of a run rarely give more.
constexpr size_t KEPT_DENSITIES = 4;

struct BoardImages {
    float pixelsPerUnit = 0;
    Image tile, blocker, player1, player2, player1Burst, player2Burst, selected, cloneArea,
        jumpArea, player1LastMove, player2LastMove;
    std::array<Image, 3> player1Splatters, player2Splatters;
};

BoardImages DrawBoardImages(float pixelsPerUnit) {
    auto pixels = [pixelsPerUnit](float worldUnits) {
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
    drawn.player1LastMove = art::LastMoveMark(tileW, tileH, PLAYER1_COLOR);
    drawn.player2LastMove = art::LastMoveMark(tileW, tileH, PLAYER2_COLOR);
    for (uint32_t i = 0; i < drawn.player1Splatters.size(); ++i) {
        drawn.player1Splatters[i] = art::Splatter(pixels(0.9f), PLAYER1_COLOR, i + 1);
        drawn.player2Splatters[i] = art::Splatter(pixels(0.9f), PLAYER2_COLOR, i + 11);
    }
    return drawn;
}

const BoardImages& DrawnBoardImages(float pixelsPerUnit) {
    static std::deque<BoardImages> kept;  // most recent first
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->pixelsPerUnit == pixelsPerUnit) {
            std::rotate(kept.begin(), it, it + 1);
            return kept.front();
        }
    }
    kept.push_front(DrawBoardImages(pixelsPerUnit));
    if (kept.size() > KEPT_DENSITIES)
        kept.pop_back();
    return kept.front();
}

BoardSprites MakeBoardSprites(float pixelsPerUnit) {
    const BoardImages& images = DrawnBoardImages(pixelsPerUnit);
    auto sprite = [pixelsPerUnit](const Image& image) {
        return engine::Sprite::FromImage(image, pixelsPerUnit);
    };
    BoardSprites sprites;
    sprites.pixelsPerUnit = pixelsPerUnit;
    sprites.tile = sprite(images.tile);
    sprites.blocker = sprite(images.blocker);
    sprites.player1 = sprite(images.player1);
    sprites.player2 = sprite(images.player2);
    sprites.player1Burst = sprite(images.player1Burst);
    sprites.player2Burst = sprite(images.player2Burst);
    sprites.selected = sprite(images.selected);
    sprites.cloneArea = sprite(images.cloneArea);
    sprites.jumpArea = sprite(images.jumpArea);
    sprites.player1LastMove = sprite(images.player1LastMove);
    sprites.player2LastMove = sprite(images.player2LastMove);
    for (size_t i = 0; i < images.player1Splatters.size(); ++i) {
        sprites.player1Splatters[i] = sprite(images.player1Splatters[i]);
        sprites.player2Splatters[i] = sprite(images.player2Splatters[i]);
    }
    return sprites;
}

struct UiImages {
    Image bossEmblem;
};

const UiImages& DrawnUiImages() {
    static const UiImages images = [] {
        UiImages drawn;
        drawn.bossEmblem = art::FacetedGem(256, BOSS_COLOR);
        return drawn;
    }();
    return images;
}

}  // namespace

const BoardSprites& BoardArt::Current() {
    const engine::Camera* camera = engine::Camera::main();
    float density = camera != nullptr ? camera->pixelsPerUnit() : FALLBACK_PIXELS_PER_UNIT;
    if (!(density > 0) || !std::isfinite(density))
        density = FALLBACK_PIXELS_PER_UNIT;
    if (!sprites_ || sprites_->pixelsPerUnit != density)
        sprites_ = std::make_unique<BoardSprites>(MakeBoardSprites(density));
    return *sprites_;
}

engine::Sprite MakeBackgroundSprite(float aspect) {
    // The longer side in pixels; the cells keep their size against the view's height.
    constexpr float LONG_SIDE = 960;
    constexpr float CELLS_PER_HEIGHT = 960 / (540 / 7.0f);
    if (!(aspect > 0) || !std::isfinite(aspect))
        aspect = 9.0f / 16;
    const float height = aspect > 1 ? LONG_SIDE / aspect : LONG_SIDE;
    const int h = std::max(1, static_cast<int>(std::lround(height)));
    const int w = std::max(1, static_cast<int>(std::lround(height * aspect)));
    // Kept: every return to the main menu builds the scene again for the same window.
    static Image background;
    if (background.width != w || background.height != h) {
        background = art::Honeycomb(w, h, HONEYCOMB_TOP, HONEYCOMB_BOTTOM, HONEYCOMB_SEAM,
                                    static_cast<float>(h) / CELLS_PER_HEIGHT);
    }
    return engine::Sprite::FromImage(background, 100);
}

namespace {

// `source` over `target`, its upper left corner at (left, top); straight alpha both.
void DrawOver(Image& target, const Image& source, int left, int top) {
    for (int y = 0; y < source.height; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= target.height)
            continue;
        for (int x = 0; x < source.width; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= target.width)
                continue;
            const uint8_t* s = &source.rgba[(static_cast<size_t>(y) * source.width + x) * 4];
            uint8_t* t = &target.rgba[(static_cast<size_t>(ty) * target.width + tx) * 4];
            const float sa = s[3] / 255.0f;
            const float ta = t[3] / 255.0f;
            const float a = sa + ta * (1 - sa);
            if (a <= 0)
                continue;
            for (int c = 0; c < 3; ++c) {
                const float mixed = (s[c] * sa + t[c] * ta * (1 - sa)) / a;
                t[c] = static_cast<uint8_t>(std::lround(mixed));
            }
            t[3] = static_cast<uint8_t>(std::lround(a * 255));
        }
    }
}

}  // namespace

Image DrawBoardPicture(const CellGrid& cells, int maxWidth, int maxHeight) {
    if (cells.SizeX() <= 0 || cells.SizeY() <= 0 || maxWidth <= 0 || maxHeight <= 0)
        return {};
    // The board's extent in world units, as the board places its cells.
    const float width = (cells.SizeX() - 1) * CELL_SPACING_X + art::HEX_TILE_WIDTH;
    const float height = (cells.SizeY() - 1) * CELL_SPACING_Y + art::HEX_TILE_HEIGHT;
    const float density = std::min(maxWidth / width, maxHeight / height);
    const BoardImages& drawn = DrawnBoardImages(density);
    Image picture;
    picture.width = std::min(maxWidth, static_cast<int>(std::ceil(width * density)));
    picture.height = std::min(maxHeight, static_cast<int>(std::ceil(height * density)));
    picture.rgba.assign(static_cast<size_t>(picture.width) * picture.height * 4, 0);
    auto centred = [&](const Image& image, float centreX, float centreY) {
        DrawOver(picture, image, static_cast<int>(std::lround(centreX - image.width / 2.0f)),
                 static_cast<int>(std::lround(centreY - image.height / 2.0f)));
    };
    for (int x = 0; x < cells.SizeX(); ++x) {
        for (int y = 0; y < cells.SizeY(); ++y) {
            const CellType type = cells.At(x, y);
            if (type == CellType::Blocker)
                continue;
            // Row 0 is at the bottom of the board, the top of a picture is its first row.
            const float centreX = (art::HEX_TILE_WIDTH / 2 + x * CELL_SPACING_X) * density;
            const float centreY =
                (height - art::HEX_TILE_HEIGHT / 2 - y * CELL_SPACING_Y) * density;
            centred(drawn.tile, centreX, centreY);
            if (type == CellType::Player1)
                centred(drawn.player1, centreX, centreY);
            else if (type == CellType::Player2)
                centred(drawn.player2, centreX, centreY);
        }
    }
    return picture;
}

UiSprites MakeUiSprites() {
    const UiImages& images = DrawnUiImages();
    auto sprite = [](const Image& image) { return engine::Sprite::FromImage(image, 100); };
    UiSprites sprites;
    sprites.bossEmblem = sprite(images.bossEmblem);
    return sprites;
}

}  // namespace hexaflip
