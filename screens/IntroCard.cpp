/*
 * Runs the card as one timed sequence: Play awaits a fade in, a pause and a fade out, then
 * deactivates the object.
 */
#include "screens/IntroCard.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "session/GameManager.h"

namespace hexaflip {

engine::Sequence IntroCard::Fade(float from, float to, float seconds) {
    const GameState* state = GameManager::SavedRecord();
    if (!(state && state->ReducedMotion)) {
        for (float t = 0; t < seconds; t += engine::Time::deltaTime) {
            Group.alpha = from + (to - from) * std::min(t / seconds, 1.0f);
            co_await engine::NextFrame{};
        }
    }
    // The loop ends before t reaches seconds, and reduced motion skips it, so the final alpha is
    // set here.
    Group.alpha = to;
}

engine::Sequence IntroCard::Play() {
    co_await Fade(0, 1, FADE_IN_SECONDS);
    co_await engine::Seconds{HOLD_SECONDS};
    co_await Fade(1, 0, FADE_OUT_SECONDS);
    gameObject->SetActive(false);
}

}  // namespace hexaflip
