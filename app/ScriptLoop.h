#pragma once

// `hexaflip --script FILE` on the SDL backend: a window keeps real time, offscreen frames of
// 1/60 s run as fast as the machine allows.

#include <functional>
#include <string>
#include <vector>

#include "app/Script.h"

namespace engine {
class Engine;
class SdlBackend;
}  // namespace engine

namespace hexaflip {

// Whether SDL knows the key name ("Escape", "Return", "Left", "a", ...).
bool IsSdlKeyName(const std::string& name);

// Runs the script; returns the program's exit status.
int RunScriptLoop(engine::Engine& engine, engine::SdlBackend& backend, const std::string& fileName,
                  const std::vector<ScriptCommand>& script);

}  // namespace hexaflip
