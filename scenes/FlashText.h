#pragma once

#include "kit/GroupSequence.h"

namespace hexaflip {

// A message that flashes a few times each time its object is activated, then fades out.
class FlashText : public kit::GroupSequence {
  public:
    static constexpr int FLASHES = 4;
    static constexpr float SHOWN_SECONDS = 0.35f;
    static constexpr float HIDDEN_SECONDS = 0.15f;
    static constexpr float FADE_SECONDS = 0.5f;

    using GroupSequence::GroupSequence;

  private:
    engine::Sequence Play() override;
};

}  // namespace hexaflip
