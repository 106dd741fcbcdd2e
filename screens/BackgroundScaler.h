#pragma once

// Stretches the background picture of its object to cover the camera's view exactly, and
// refits it whenever the screen size changes (a rotation, a resized window).

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace hexaflip {

class BackgroundScaler : public engine::Component {
  public:
    explicit BackgroundScaler(const engine::Camera& camera) : backgroundCamera(camera) {}

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void UpdateBackgroundSize();

    const engine::Camera& backgroundCamera;

    engine::Vector2 resolution;  // the screen size the picture was last fitted to
};

}  // namespace hexaflip
