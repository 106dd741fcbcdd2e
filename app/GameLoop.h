#pragma once

// The program's main loop: frames until the game quits, and the timed screenshot.

#include "app/CommandLine.h"

namespace engine {
class Engine;
class SdlBackend;
}  // namespace engine

namespace hexaflip {

// Runs frames until a quit (window closed, a signal, or the screenshot taken). Returns the
// program's exit status.
int RunGameLoop(engine::Engine& engine, engine::SdlBackend& backend,
                const CommandLineOptions& options);

}  // namespace hexaflip
