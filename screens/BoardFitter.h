#pragma once

// Keeps the whole board in view on every screen shape, also after a resize. In a portrait
// window the board sits centred in the space between the header and the bottom edge, never
// larger than its design size; in a landscape window the header stands in columns at the sides
// and the board fills the whole height between them. It moves and scales its own object, the parent
// of the board (the board's own position and the camera stay as the game play manager sets them).

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Transform.h"

namespace hexaflip {

class BoardFitter : public engine::Component {
  public:
    engine::Transform* Board = nullptr;    // the board's root; its children are the cells
    engine::Camera* ViewCamera = nullptr;  // the camera that shows the board
    engine::Transform* Header = nullptr;   // UI the board stays below, or between in landscape
    float CellWidth = 0.96f;               // a cell's picture, in board units
    float CellHeight = 0.84f;
    float Margin = 0.25f;  // world units kept free around the board

    void LateUpdate() override { Fit(); }
    void Fit();
};

}  // namespace hexaflip
