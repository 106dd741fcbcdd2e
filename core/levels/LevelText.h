#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/CellGrid.h"

namespace hexaflip {

// A level text that cannot be read. The message names the line: its number and its content.
struct LevelTextError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One level text read into a grid. An attribute the text does not set is left empty, so the
// board keeps its previous value.
struct LevelText {
    std::optional<int> sizeX, sizeY;
    bool isBoss = false;
    std::optional<int> aiLevel;
    // The words after "#Title", shown with the level; empty when the text has none.
    std::string title;
    // The words after "#Hint": one idea for the player, shown on the board until the first
    // move; empty when the text has none. Older readers take the line for a comment.
    std::string hint;
    CellGrid grid;
};

// A title is one short line under the level's number on the play screen; a longer one would
// shrink to an unreadable size. The editor stops typing there and the level check refuses more.
inline constexpr size_t MAX_LEVEL_TITLE_LENGTH = 24;

// A hint is at most two short lines over the board.
inline constexpr size_t MAX_LEVEL_HINT_LENGTH = 64;

// Board sizes beyond this are refused as damaged texts rather than allocated.
inline constexpr int MAX_LEVEL_BOARD_SIZE = 99;

// Reads a plain level text. The grid has the size of the text's "Board" line, or the fallback
// size (the previous board's) when it has none. Throws LevelTextError, also for an open cell
// with x + y odd (the move rules rely on the parity rule).
LevelText ReadLevelText(const std::string& text, int fallbackSizeX = 9, int fallbackSizeY = 17);
// ReadLevelText without the parity rule: for a check that names every problem of a text.
LevelText ParseLevelText(const std::string& text, int fallbackSizeX = 9, int fallbackSizeY = 17);

// Level n (counted from 1) of the decrypted level texts. Throws LevelTextError outside
// 1 ... levels.size().
const std::string& LevelTextByNumber(const std::vector<std::string>& levels, int level);

}  // namespace hexaflip
