#pragma once

// Runs a parsed script against the running game, by the real screens: buttons are pressed
// where they are drawn, keys arrive as the platform's own key events.

#include <iosfwd>
#include <string>
#include <vector>

#include "app/Script.h"

namespace engine {
class Engine;
}

namespace hexaflip {

// What a script needs of the program around the engine.
class ScriptHost {
  public:
    virtual ~ScriptHost() = default;
    // One frame: 1/60 s at once without a window, the measured time with one.
    virtual void RunFrame() = 0;
    // The key's release reaches the game in the next frame.
    virtual void SendKey(const std::string& name) = 0;
    // Text as the keyboard types it; it reaches the game in the next frame.
    virtual void SendText(const std::string& text) = 0;
    // False, with the reason, when the picture could not be written whole.
    virtual bool SaveScreenshot(const std::string& path, std::string& reason) = 0;
    // The orderly quit, which saves the record as closing the window would.
    virtual void Quit() = 0;
};

// Exit statuses of a script run.
inline constexpr int SCRIPT_OK = 0;
inline constexpr int SCRIPT_FAILED = 1;     // a file could not be written; no game scene
inline constexpr int SCRIPT_NOT_FOUND = 3;  // no such button or cell

// Waits for the game scene, then runs the commands, then quits. A press, tap, cell or key is
// followed by one frame, so that the next command sees its effect. Messages go to `err`,
// "dump -" to `out`.
// `fileName` names the script in messages.
int RunScript(engine::Engine& engine, ScriptHost& host, const std::string& fileName,
              const std::vector<ScriptCommand>& script, std::ostream& out, std::ostream& err);

}  // namespace hexaflip
