#pragma once

// Reading a data file that may be damaged, and keeping a damaged one aside, for every file of
// the player's data (the save file, the game service's file).

#include <cstddef>
#include <string>

namespace hexaflip {

// The whole file as text, or false when it cannot be read or holds more than `maxBytes` (a
// link to a device file would never end).
bool ReadBoundedText(const std::string& path, size_t maxBytes, std::string& text);

// Moves an unreadable file to the first free kept-copy name, `path` + `suffix`, then
// `path` + `suffix` + ".2", ".3", ...; an earlier copy is never replaced. Best effort: a file
// that cannot be moved stays where it is.
void KeepAside(const std::string& path, const std::string& suffix);

}  // namespace hexaflip
