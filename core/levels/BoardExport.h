#pragma once

#include <string>

#include "board/CellGrid.h"

namespace hexaflip {

// The board as a plain level text: "#Board W H", then a line "x y t" for every cell that is not
// Empty. Every line, the last included, ends with `newline`.
std::string ExportLevelText(const CellGrid& grid, const std::string& newline = "\n");

// What a campaign level states beside its cells.
struct LevelAttributes {
    std::string title;  // no "#Title" line when empty
    int aiLevel = 0;
    bool isBoss = false;
};

// The export followed by the lines that make it a campaign level: "#Title ...", "#AI N" and,
// on a boss level, "#Boss". The reader takes header lines wherever they stand.
std::string ExportLevelText(const CellGrid& grid, const LevelAttributes& attributes,
                            const std::string& newline = "\n");

}  // namespace hexaflip
