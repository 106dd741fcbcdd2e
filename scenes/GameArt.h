#pragma once

// The pictures of the game scene, drawn by code. Their textures are kept by the engine (for
// the board, at the density drawn last), so a scene built again draws with them; the pixels
// are not kept beside them.

#include <array>
#include <memory>

#include "engine/Sprite.h"

namespace hexaflip {

// The board's world pictures at one drawing density.
struct BoardSprites {
    float pixelsPerUnit = 0;
    engine::Sprite tile;
    engine::Sprite blocker;
    engine::Sprite player1;  // an orange, round, glossy stone with an engraved ring
    engine::Sprite player2;  // a blue, pointy, faceted gem
    engine::Sprite player1Burst;
    engine::Sprite player2Burst;
    engine::Sprite selected;
    engine::Sprite cursor;
    engine::Sprite cloneArea;
    engine::Sprite jumpArea;
    engine::Sprite player1LastMove;
    engine::Sprite player2LastMove;
    std::array<engine::Sprite, 3> player1Splatters;
    std::array<engine::Sprite, 3> player2Splatters;
};

// The board's pictures, drawn at the density the camera shows them with: a picture whose
// texture has its size on screen is sharp and is drawn by a plain copy, which the software
// renderer does several times faster than a scaled one. The camera's density changes with the
// board's width, so the cell template asks for the pictures each time it makes a cell.
class BoardArt {
  public:
    // The pictures for the main camera's density now.
    const BoardSprites& Current();

  private:
    std::unique_ptr<BoardSprites> sprites_;
};

// UI pictures, at canvas pixels.
struct UiSprites {
    engine::Sprite bossEmblem;
};

UiSprites MakeUiSprites();

// The honeycomb behind the board and the start-up screen, drawn for a view of `aspect` (width
// over height; the screen's when not given), so that stretched over the view its cells stay
// regular hexagons.
engine::Sprite MakeBackgroundSprite(float aspect = 0);

}  // namespace hexaflip
