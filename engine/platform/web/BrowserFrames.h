#pragma once

// Frames in a web browser. A page must not run a loop of its own: the browser would freeze and
// draw nothing. Instead it calls one frame at each of its animation frames, paced to the
// display, and the program's main returns to it at once.

#include <functional>

namespace engine {

// Calls `frame` with the seconds since its previous call (at most a quarter of a second, so a
// tab left in the background does not throw the game's clock far ahead) until it returns
// false. Does not return: the caller's locals stay alive for the frames that use them.
[[noreturn]] void RunBrowserFrames(std::function<bool(float seconds)> frame);

}  // namespace engine
