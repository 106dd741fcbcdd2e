#pragma once

// The window's size, place, screen and full-screen state, remembered from one run to the next
// in a small file of the data folder.

#include <optional>
#include <string>

#include "engine/WindowPlacement.h"

namespace hexaflip {

inline constexpr const char* WINDOW_SETTINGS_FILE = "window.json";

// The file's text, and back; a text that is not such a record (damaged, edited by hand, from
// another version) reads as none, and the window then opens as the first one does.
std::string FormatWindowSettings(const engine::WindowPlacement& placement);
std::optional<engine::WindowPlacement> ParseWindowSettings(const std::string& text);

// From and to the data folder; writing replaces the file at once or not at all (as the save
// file is written). Failures are quiet: the window is a comfort, not progress.
std::optional<engine::WindowPlacement> LoadWindowSettings(const std::string& dataFolder);
bool SaveWindowSettings(const std::string& dataFolder, const engine::WindowPlacement& placement);

}  // namespace hexaflip
