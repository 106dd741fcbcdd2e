#pragma once

#include <stdexcept>

namespace engine {

// SDL could not give us what we asked for (no display, no renderer); the message says why.
struct SdlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace engine
