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
    // `board` is the board's root (its children are the cells), `camera` the camera that shows
    // it, `stayClearOf` the UI the board stays below, or between in landscape (or none).
    BoardFitter(const engine::Transform& board, const engine::Camera& camera,
                const engine::Transform* stayClearOf)
        : boardRoot(board), viewCamera(camera), header(stayClearOf) {}

    float CellWidth = 0.96f;  // a cell's picture, in board units
    float CellHeight = 0.84f;
    float Margin = 0.25f;  // world units kept free around the board

    void LateUpdate() override { Fit(); }
    void Fit();

  private:
    const engine::Transform& boardRoot;
    const engine::Camera& viewCamera;
    const engine::Transform* header;
};

}  // namespace hexaflip
