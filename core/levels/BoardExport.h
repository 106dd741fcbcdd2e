#pragma once

#include <string>

#include "board/CellGrid.h"

namespace hexaflip {

// The board as a plain level text: "#Board W H", then a line "x y t" for every cell that is not
// Empty. Every line, the last included, ends with `newline`.
std::string ExportLevelText(const CellGrid& grid, const std::string& newline = "\n");

}  // namespace hexaflip
