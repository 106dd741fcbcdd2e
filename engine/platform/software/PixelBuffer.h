#pragma once

// The pixels a renderer draws into. A screen-sized buffer is made as a fade starts, on the
// frame that opens a screen: in big pages it costs a few page faults, not thousands, which
// took more processor time than drawing the screen.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

struct FreePixels {
    void operator()(uint32_t* pixels) const;
};

using PixelBuffer = std::unique_ptr<uint32_t[], FreePixels>;

// `count` pixels, not cleared.
PixelBuffer AllocatePixels(size_t count);

}  // namespace engine
