#pragma once

// Plays one of a set of animation states, each a timed sequence of this component. Playing a
// state stops the one before it.

#include <functional>
#include <map>

#include "engine/Component.h"

namespace engine {

class Animator : public Component {
  public:
    using State = std::function<Sequence(Animator&)>;
    std::map<int, State> states;
    int playOnEnable = -1;  // a state to play each time the object becomes active, or -1

    void OnEnable() override;

    void Play(int stateId);  // an unknown state stops the animation
    int currentState() const { return current_; }

  private:
    int current_ = -1;
};

}  // namespace engine
