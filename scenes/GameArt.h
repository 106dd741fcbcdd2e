#pragma once

// The pictures of the game scene, drawn by code. The pixels are drawn once per run and kept;
// each scene load only turns them into textures of the running engine.

#include <array>

#include "engine/Sprite.h"

namespace hexaflip {

// The board's world pictures, at PIXELS_PER_UNIT.
struct BoardSprites {
    static constexpr float PIXELS_PER_UNIT = 200;

    engine::Sprite tile;
    engine::Sprite blocker;
    engine::Sprite player1;  // an orange, round, glossy stone with an engraved ring
    engine::Sprite player2;  // a blue, pointy, faceted gem
    engine::Sprite player1Burst;
    engine::Sprite player2Burst;
    engine::Sprite selected;
    engine::Sprite cloneArea;
    engine::Sprite jumpArea;
    std::array<engine::Sprite, 3> player1Splatters;
    std::array<engine::Sprite, 3> player2Splatters;
    engine::Sprite background;
};

// UI pictures, at canvas pixels.
struct UiSprites {
    engine::Sprite heart;
    engine::Sprite bossEmblem;
    engine::Sprite panel;
    engine::Sprite button;
    engine::Sprite musicOn, musicOff;
    engine::Sprite soundOn, soundOff;
};

BoardSprites MakeBoardSprites();
UiSprites MakeUiSprites();

}  // namespace hexaflip
