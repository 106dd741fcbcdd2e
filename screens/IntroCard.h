#pragma once

// A card that fades in over the board each time its object is activated, stays a moment, fades
// out and switches itself off: the boss level's introduction. Reduced motion shows and hides it
// without the fades.

#include "kit/GroupSequence.h"

namespace hexaflip {

class IntroCard : public kit::GroupSequence {
  public:
    static constexpr float FADE_IN_SECONDS = 0.25f;
    static constexpr float HOLD_SECONDS = 1.6f;
    static constexpr float FADE_OUT_SECONDS = 0.4f;

    using GroupSequence::GroupSequence;

  private:
    engine::Sequence Play() override;
    engine::Sequence Fade(float from, float to, float seconds);
};

}  // namespace hexaflip
