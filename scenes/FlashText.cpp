/*
 * Runs as a coroutine over the group's alpha: about two seconds of blinking (4 times 0.35 + 0.15),
 * then the fade.
 */
#include "scenes/FlashText.h"

#include <algorithm>

#include "engine/Time.h"

namespace hexaflip {

engine::Sequence FlashText::Play() {
    for (int i = 0; i < FLASHES; ++i) {
        Group.alpha = 1;
        co_await engine::Seconds{SHOWN_SECONDS};
        Group.alpha = 0;
        co_await engine::Seconds{HIDDEN_SECONDS};
    }
    // The last flash ended hidden, so the fade has to start from full alpha again.
    Group.alpha = 1;
    for (float t = 0; t < FADE_SECONDS;) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime;
        Group.alpha = 1 - std::min(t / FADE_SECONDS, 1.0f);
    }
}

}  // namespace hexaflip
