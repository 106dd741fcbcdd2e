/*
 * Carries the view camera's zoom over to the object's width and height in each late update.
 */
#include "scenes/FollowCameraView.h"

#include "engine/GameObject.h"

namespace hexaflip {

void FollowCameraView::LateUpdate() {
    // A NaN size fails this test too; the last scale then stays.
    if (!(referenceCamera.orthographicSize > 0))
        return;
    const float scale = viewCamera.orthographicSize / referenceCamera.orthographicSize;
    transform->localScale = {scale, scale, 1};
}

}  // namespace hexaflip
