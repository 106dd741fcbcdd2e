/*
 * Switching states stops every sequence of this component, delayed Invoke calls included, before
 * the new one begins.
 */
#include "engine/Animator.h"

namespace engine {

void Animator::OnEnable() {
    if (playOnEnable >= 0)
        Play(playOnEnable);
}

void Animator::Play(int stateId) {
    StopAllSequences();
    auto it = states.find(stateId);
    if (it == states.end() || !it->second) {
        current_ = -1;
        return;
    }
    // Set before the start, because the sequence's first step runs at once and may ask for
    // currentState.
    current_ = stateId;
    StartSequence(it->second(*this));
}

}  // namespace engine
