#pragma once

#include <stdexcept>

namespace engine {

// SDL could not give us what we asked for (no display, no renderer); the message says why.
struct SdlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// No display to open a window on: the one failure a player meets often, which the game says in
// the player's language.
struct NoDisplayError : SdlError {
    using SdlError::SdlError;
};

}  // namespace engine
