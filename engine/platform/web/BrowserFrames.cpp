#include "engine/platform/web/BrowserFrames.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

constexpr float LONGEST_FRAME = 0.25f;

struct FrameLoop {
    std::function<bool(float)> frame;
    double lastMilliseconds = 0;
};

FrameLoop& Loop() {
    static FrameLoop loop;
    return loop;
}

void RunOneFrame(void*) {
    FrameLoop& loop = Loop();
    const double now = emscripten_get_now();
    const float seconds =
        std::clamp(static_cast<float>((now - loop.lastMilliseconds) / 1000), 0.0f, LONGEST_FRAME);
    loop.lastMilliseconds = now;
    if (!loop.frame(seconds))
        emscripten_cancel_main_loop();
}

}  // namespace

void RunBrowserFrames(std::function<bool(float seconds)> frame) {
    Loop().frame = std::move(frame);
    Loop().lastMilliseconds = emscripten_get_now();
    // 0 frames a second: at the browser's animation frames. True: main does not go on.
    emscripten_set_main_loop_arg(RunOneFrame, nullptr, 0, true);
    std::abort();  // not reached
}

}  // namespace engine
