#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hexaflip {

// An author's level number: one to six digits, nothing else, so that the file name it makes
// stays inside the export folder.
bool IsCustomLevelNumber(std::string_view levelNumber);

// "Custom" + the level number + ".txt"; none for anything that is not a level number.
std::optional<std::string> CustomLevelFileName(std::string_view levelNumber);

// Writes `text` as the custom level `levelNumber` in `folder`, creating the folder when it is
// missing and replacing an older file of that name. Returns the file written. Throws
// std::invalid_argument for a level number that is not one, FileWriteError when the file cannot
// be written.
std::filesystem::path SaveCustomLevel(const std::filesystem::path& folder,
                                      std::string_view levelNumber, const std::string& text);

}  // namespace hexaflip
