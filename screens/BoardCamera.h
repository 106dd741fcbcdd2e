#pragma once

#include "engine/Camera.h"
#include "engine/Transform.h"

namespace hexaflip {

inline constexpr float CAMERA_SIZE_PER_CELL = 0.7f;
inline constexpr float BOARD_OFFSET_PER_COLUMN = 0.36f;

// Centres a board of x columns and y rows on its root and sizes the camera to its smaller side.
void FitBoardCamera(engine::Transform* board, engine::Camera* camera, int x, int y);

}  // namespace hexaflip
