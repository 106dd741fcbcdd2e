#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hexaflip {

// The level resource "Boards/Levels": one encrypted level text per line, in level order.

// Encrypts every level text with the build's password into one line each.
std::string BuildLevelResource(const std::vector<std::string>& levelTexts);

// The plain level texts of a resource; level n is element n - 1. Empty lines are not levels.
// Throws CryptoError naming the line that does not decrypt.
std::vector<std::string> ReadLevelResource(std::string_view resource);

}  // namespace hexaflip
