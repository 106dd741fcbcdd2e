#pragma once

namespace engine {

// The drawable size of the window in pixels.
struct Screen {
    static int width();
    static int height();
};

}  // namespace engine
