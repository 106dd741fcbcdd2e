#pragma once

// A component that plays a timed sequence on an opacity group each time its object is
// activated, from the start again when it was still playing: a flash, a card that fades in and
// out.

#include "engine/Component.h"
#include "engine/Sequence.h"
#include "engine/ui/CanvasGroup.h"

namespace hexaflip::kit {

class GroupSequence : public engine::Component {
  public:
    explicit GroupSequence(engine::ui::CanvasGroup& group) : Group(group) {}

    void OnEnable() final {
        StopAllSequences();
        StartSequence(Play());
    }

  protected:
    virtual engine::Sequence Play() = 0;

    engine::ui::CanvasGroup& Group;
};

}  // namespace hexaflip::kit
