#include "scenes/GameArt.h"

#include <algorithm>
#include <cmath>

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
    sprites.cursor = sprite(images.cursor);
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
    if (!(aspect > 0) || !std::isfinite(aspect)) {
        const int screenHeight = engine::Screen::height();
        aspect = screenHeight > 0 ? static_cast<float>(engine::Screen::width()) / screenHeight : 0;
    }
    if (!(aspect > 0) || !std::isfinite(aspect))
        aspect = 9.0f / 16;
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
    if (!kept.valid() || kept.width() != w || kept.height() != h)
        kept = draw();
    return kept;
}

UiSprites MakeUiSprites() {
    const UiImages& images = DrawnUiImages();
    auto sprite = [](const Image& image) { return engine::Sprite::FromImage(image, 100); };
    UiSprites sprites;
    sprites.bossEmblem = sprite(images.bossEmblem);
    return sprites;
}

}  // namespace hexaflip
