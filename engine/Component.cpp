#include "engine/Component.h"

#include "engine/GameObject.h"

namespace engine {

namespace {
Sequence CallAfter(std::function<void()> action, float seconds) {
    co_await Seconds{seconds};
    action();
}
}  // namespace

void Component::StartSequence(Sequence sequence) {
    if (destroyed_ || !sequence.Valid())
        return;
    sequences_.push_back({std::move(sequence), false});
    sequences_.back().sequence.Begin();
}

void Component::StopAllSequences() {
    // A sequence may be stopping its own component: the frames are released by the engine
    // outside of any running sequence.
    for (RunningSequence& running : sequences_)
        running.stopped = true;
}

int Component::runningSequences() const {
    if (destroyed_)
        return 0;
    int count = 0;
    for (const RunningSequence& r : sequences_)
        count += (r.stopped || r.sequence.Done()) ? 0 : 1;
    return count;
}

void Component::Invoke(std::function<void()> action, float seconds) {
    StartSequence(CallAfter(std::move(action), seconds));
}

bool Component::isActiveAndEnabled() const {
    return enabled && !destroyed_ && gameObject && gameObject->activeInHierarchy();
}

}  // namespace engine
