/*
 * Draws the board's pictures, the honeycomb backdrop and the boss emblem, and reuses them through
 * sprites the engine keeps by name. BoardArt::Current reads the main camera's density and holds
 * one set of sprites until that density changes. MakeBoardSprites then fills a new set from the
 * kept sprites, redrawing those first if they were made for another density. The backdrop is kept
 * the same way, but depends on the view's shape instead.
 */
#include "scenes/GameArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "art/BoardColors.h"
#include "art/BoardPicture.h"
#include "art/ShapeArt.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Screen.h"

namespace hexaflip {

namespace {

using engine::Color;
using engine::Image;
namespace art = hexaflip::ShapeArt;

using namespace BoardColors;

constexpr float FALLBACK_PIXELS_PER_UNIT = 100;

struct BoardPart {
    const char* name;
    Image BoardImages::*image;
    engine::Sprite BoardSprites::*sprite;
};

// One table drives both the storing and the reading back, so a picture without a row here would
// stay an empty sprite. The splatters are arrays and get loops of their own.
constexpr BoardPart BOARD_PARTS[] = {
    {"tile", &BoardImages::tile, &BoardSprites::tile},
    {"blocker", &BoardImages::blocker, &BoardSprites::blocker},
    {"player1", &BoardImages::player1, &BoardSprites::player1},
    {"player2", &BoardImages::player2, &BoardSprites::player2},
    {"player1Burst", &BoardImages::player1Burst, &BoardSprites::player1Burst},
    {"player2Burst", &BoardImages::player2Burst, &BoardSprites::player2Burst},
    {"selected", &BoardImages::selected, &BoardSprites::selected},
    {"cursor", &BoardImages::cursor, &BoardSprites::cursor},
    {"cloneArea", &BoardImages::cloneArea, &BoardSprites::cloneArea},
    {"jumpArea", &BoardImages::jumpArea, &BoardSprites::jumpArea},
    {"player1LastMove", &BoardImages::player1LastMove, &BoardSprites::player1LastMove},
    {"player2LastMove", &BoardImages::player2LastMove, &BoardSprites::player2LastMove},
};

// Kept by the engine for the density drawn last: the level played again, or the next one as
// wide, draws with the same textures. Another density draws the pictures anew; their pixels
// are not kept beside the textures.
BoardSprites MakeBoardSprites(float pixelsPerUnit) {
    BoardSprites sprites;
    sprites.pixelsPerUnit = pixelsPerUnit;
    engine::Engine* running = engine::Engine::current();
    // With no engine there is nowhere to keep textures: the set carries its density but no
    // pictures.
    if (running == nullptr)
        return sprites;
    std::map<std::string, engine::Sprite>& kept = running->keptSprites();
    const auto splatterName = [](int player, size_t i) {
        return "board/player" + std::to_string(player) + "Splatter" + std::to_string(i);
    };
    // The tile speaks for the whole set, since the block below stores all the pictures together at
    // one density. The reference stays good while that block adds entries, because a std::map does
    // not move its elements.
    const engine::Sprite& first = kept["board/tile"];
    if (!first.valid() || first.pixelsPerUnit() != pixelsPerUnit) {
        const BoardImages images = DrawBoardImages(pixelsPerUnit);
        const auto sprite = [pixelsPerUnit](const Image& image) {
            return engine::Sprite::FromImage(image, pixelsPerUnit);
        };
        for (const BoardPart& part : BOARD_PARTS)
            kept[std::string("board/") + part.name] = sprite(images.*part.image);
        for (size_t i = 0; i < images.player1Splatters.size(); ++i) {
            kept[splatterName(1, i)] = sprite(images.player1Splatters[i]);
            kept[splatterName(2, i)] = sprite(images.player2Splatters[i]);
        }
    }
    for (const BoardPart& part : BOARD_PARTS)
        sprites.*part.sprite = kept[std::string("board/") + part.name];
    for (size_t i = 0; i < sprites.player1Splatters.size(); ++i) {
        sprites.player1Splatters[i] = kept[splatterName(1, i)];
        sprites.player2Splatters[i] = kept[splatterName(2, i)];
    }
    return sprites;
}

}  // namespace

const BoardSprites& BoardArt::Current() {
    const engine::Camera* camera = engine::Camera::main();
    float density = camera != nullptr ? camera->pixelsPerUnit() : FALLBACK_PIXELS_PER_UNIT;
    // Written as a negation so that NaN is caught as well. A NaN density would never equal the
    // held one, and the set would be rebuilt on every call.
    if (!(density > 0) || !std::isfinite(density))
        density = FALLBACK_PIXELS_PER_UNIT;
    // Replacing the set destroys the old one, so a reference returned earlier must not be used
    // after the density changes.
    if (!sprites_ || sprites_->pixelsPerUnit != density)
        sprites_ = std::make_unique<BoardSprites>(MakeBoardSprites(density));
    return *sprites_;
}

engine::Sprite MakeBackgroundSprite(float aspect) {
    // The longer side in pixels; the cells keep their size against the view's height.
    constexpr float LONG_SIDE = 960;
    constexpr float CELLS_PER_HEIGHT = 960 / (540 / 7.0f);
    if (!(aspect > 0) || !std::isfinite(aspect)) {
        const int screenHeight = engine::Screen::height();
        aspect = screenHeight > 0 ? static_cast<float>(engine::Screen::width()) / screenHeight : 0;
    }
    // Still unusable when the window has no width or height: a 9:16 portrait picture is drawn
    // then.
    if (!(aspect > 0) || !std::isfinite(aspect))
        aspect = 9.0f / 16;
    // The longer side gets 960 pixels: an aspect of 16/9 gives 960 by 540, and 9/16 gives 540 by
    // 960.
    const float height = aspect > 1 ? LONG_SIDE / aspect : LONG_SIDE;
    const int h = std::max(1, static_cast<int>(std::lround(height)));
    const int w = std::max(1, static_cast<int>(std::lround(height * aspect)));
    const auto draw = [&] {
        return engine::Sprite::FromImage(
            art::Honeycomb(w, h, BACKDROP_TOP, BACKDROP_BOTTOM, BACKDROP_SEAM,
                           static_cast<float>(h) / CELLS_PER_HEIGHT),
            100);
    };
    // Kept by the engine: the start-up scene, the game scene and every return to the main
    // menu show the same picture for the same window.
    engine::Engine* running = engine::Engine::current();
    if (running == nullptr)
        return draw();
    engine::Sprite& kept = running->keptSprites()["scenes/honeycomb"];
    // Compared in whole pixels, so a change of aspect too small to alter the rounded size draws
    // nothing new.
    if (!kept.valid() || kept.width() != w || kept.height() != h)
        kept = draw();
    return kept;
}

UiSprites MakeUiSprites() {
    UiSprites sprites;
    sprites.bossEmblem =
        engine::KeptSprite("scenes/bossEmblem", [] { return art::FacetedGem(256, BOSS_COLOR); });
    return sprites;
}

}  // namespace hexaflip
