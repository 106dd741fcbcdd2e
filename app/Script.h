#pragma once

// The script of `hexaflip --script FILE`: one command a line, read whole before anything runs,
// so that a typo stops the run before the game has done anything.
//
//   wait SECONDS       unscaled game time
//   press NAME         a shown, pressable button by object name or label text
//   tap X Y            a press at reference canvas coordinates (1080 x 1920, y down)
//   cell X Y           a press on board cell [X, Y]
//   key NAME           a key by its SDL name (Escape, Return, Left, Backspace, ...)
//   type TEXT          TEXT as typed on the keyboard, letter case and spaces kept
//   screenshot FILE    the current frame as PNG
//   dump FILE          the UI as text; "-" is standard output
//   quit
//
// Blank lines and lines starting with "#" are skipped.

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace hexaflip {

enum class ScriptVerb { Wait, Press, Tap, Cell, Key, Type, Screenshot, Dump, Quit };

struct ScriptCommand {
    ScriptVerb verb = ScriptVerb::Quit;
    int line = 0;      // from 1
    std::string text;  // press, key, type, screenshot, dump
    float x = 0;       // wait: the seconds; tap: canvas x; cell: column
    float y = 0;       // tap: canvas y; cell: row
};

// "FILE:LINE: what is wrong".
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// `knownKey` tells whether a key name exists. Throws ScriptError naming the first bad line.
std::vector<ScriptCommand> ParseScript(const std::string& text, const std::string& fileName,
                                       const std::function<bool(const std::string&)>& knownKey);

// Far above any script a person writes; a device file such as /dev/zero stops here.
inline constexpr size_t MAX_SCRIPT_BYTES = 1024 * 1024;

// Reads and parses a script file; a file that cannot be read, or is larger than
// MAX_SCRIPT_BYTES, is a ScriptError too.
std::vector<ScriptCommand> LoadScript(const std::string& path,
                                      const std::function<bool(const std::string&)>& knownKey);

}  // namespace hexaflip
