#pragma once

// Begins synthesising the menu's tune once the start-up scene's first picture is out, so that
// the tune is ready when the game scene opens and it starts on time; before that picture it
// would only compete with it for the processor.

#include "engine/Component.h"

namespace hexaflip {

class MusicPrefetch : public engine::Component {
  public:
    void Update() override;

  private:
    int frames_ = 0;
};

}  // namespace hexaflip
