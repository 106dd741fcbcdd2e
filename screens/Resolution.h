#pragma once

// Shrinks its object once, when the scene starts, on screens narrower than the design aspect
// of BASE_WIDTH by BASE_HEIGHT.

#include "engine/Component.h"
#include "engine/Transform.h"

namespace hexaflip {

class Resolution : public engine::Component {
  public:
    float BASE_WIDTH = 480;
    float BASE_HEIGHT = 800;
    engine::Transform* m_tranform = nullptr;
    float baseRatio = 0;     // the screen width the design aspect gives at this screen height
    float percentScale = 0;  // the actual width over baseRatio

    void Start() override;
    void setScale();
};

}  // namespace hexaflip
