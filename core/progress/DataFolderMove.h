#pragma once

#include <string>
#include <vector>

namespace hexaflip {

// Earlier versions kept the data in a folder named twice (`.../Hexaflip/Hexaflip`), which
// lies inside today's folder. Moves what the old folder holds into the new one, entry by
// entry: an entry the new folder lacks is renamed into place; a folder present in both is
// merged the same way; a file present in both stays where it is, so nothing is ever lost or
// overwritten. The old folder goes once it is empty. Returns what could not be moved
// (relative paths); empty when everything moved or there was nothing to move.
std::vector<std::string> MoveOldDataFolder(const std::string& oldFolder,
                                           const std::string& newFolder);

}  // namespace hexaflip
