#pragma once

#include <cstdint>

namespace engine {

// The clock of the running frame, set by the engine at the start of every frame.
struct Time {
    static inline float deltaTime = 0;          // last frame's duration in scaled game time
    static inline float unscaledDeltaTime = 0;  // last frame's duration in real seconds
    static inline float timeScale = 1;          // 10 makes every wait ten times shorter
    static inline double time = 0;              // scaled seconds since the engine started
    static inline double unscaledTime = 0;
    static inline int64_t frameCount = 0;  // frames begun so far

    static void Reset();
    static void Advance(float realSeconds);
};

}  // namespace engine
