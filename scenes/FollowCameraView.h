#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"

namespace hexaflip {

// Keeps its object's subtree covering the same share of `viewCamera`'s view while the board
// changes that camera's size: the background is fitted once to `referenceCamera` (a camera
// that draws nothing and never changes) and this scales it by the ratio of the two sizes.
class FollowCameraView : public engine::Component {
  public:
    FollowCameraView(const engine::Camera& view, const engine::Camera& reference)
        : viewCamera(view), referenceCamera(reference) {}

    void LateUpdate() override;

  private:
    const engine::Camera& viewCamera;
    const engine::Camera& referenceCamera;
};

}  // namespace hexaflip
