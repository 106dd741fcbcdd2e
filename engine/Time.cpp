/*
 * Keeps the frame clock in scaled and real time.
 */
#include "engine/Time.h"

namespace engine {

void Time::Reset() {
    deltaTime = 0;
    unscaledDeltaTime = 0;
    timeScale = 1;
    time = 0;
    unscaledTime = 0;
    frameCount = 0;
}

// A negative duration counts as 0 but still begins a frame; 0.1 s at timeScale 10 gives deltaTime
// 1.
void Time::Advance(float realSeconds) {
    if (realSeconds < 0)
        realSeconds = 0;
    unscaledDeltaTime = realSeconds;
    deltaTime = realSeconds * timeScale;
    time += deltaTime;
    unscaledTime += realSeconds;
    ++frameCount;
}

}  // namespace engine
