/*
 * Turns a board's column and row counts into a root offset and an orthographic size; either
 * pointer may be null and is then skipped.
 */
#include "screens/BoardCamera.h"

namespace hexaflip {

void FitBoardCamera(engine::Transform* board, engine::Camera* camera, int x, int y) {
    const float offsetX = static_cast<float>(1 - x) * BOARD_OFFSET_PER_COLUMN;
    if (board)
        board->localPosition = {offsetX, 2 * offsetX, 0};
    int smaller = y > x ? x : y;
    if (smaller <= 0)
        smaller = 0;
    if (camera)
        camera->orthographicSize = static_cast<float>(smaller) * CAMERA_SIZE_PER_CELL;
}

}  // namespace hexaflip
