#pragma once

#include "engine/Component.h"

namespace hexaflip {

// A capture's splatter removes its own object a few seconds after it appears.
class DestroySplatter : public engine::Component {
  public:
    static constexpr float LIFETIME_SECONDS = 3.0f;

    void Start() override;
};

}  // namespace hexaflip
