/*
 * Checks level texts, first each on its own and then against each other. CheckLevelText parses one
 * text, gathers problems with its header lines and leaves the board to CheckCells, which appends
 * to the same list. Only a text that cannot be parsed, or a board that breaks the parity rule,
 * cuts the checking short; otherwise one call reports all it finds. CheckCampaign works
 * separately: it parses the texts in order and compares each grid with those read before it.
 */
#include "levels/LevelCheck.h"

#include "board/GameRules.h"
#include "levels/BoardReach.h"
#include "levels/LevelShape.h"
#include "levels/LevelText.h"

namespace hexaflip {
namespace {

std::string CellName(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string CountOf(size_t count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Appends to `problems` and never clears it, so what the caller found earlier stays in front.
// Cells are scanned column by column: the first odd cell named is the one with the smallest x,
// then the smallest y.
void CheckCells(const CellGrid& grid, std::vector<std::string>& problems) {
    std::vector<std::pair<int, int>> oddCells;
    // Indexed by the enum value of the piece; the sum further down relies on the two players being
    // 1 and 2. Slot 0 stays unused.
    int pieces[3] = {0, 0, 0};
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            const CellType type = grid.At(x, y);
            if ((x + y) % 2 != 0 && type != CellType::Blocker) {
                oddCells.emplace_back(x, y);
            }
            if (type == CellType::Player1 || type == CellType::Player2) {
                ++pieces[static_cast<int>(type)];
            }
        }
    }
    if (!oddCells.empty()) {
        problems.push_back(CountOf(oddCells.size(), "cell", "cells") +
                           " with x + y odd not a blocker, the first " +
                           CellName(oddCells[0].first, oddCells[0].second));
        // The move rules assume the parity rule; what follows would not mean much.
        return;
    }
    const GameRules rules(grid);
    const std::pair<CellType, const char*> sides[] = {{CellType::Player1, "Player1"},
                                                      {CellType::Player2, "Player2"}};
    for (const auto& [side, name] : sides) {
        // A side without pieces has no move either, so only the missing piece is reported.
        if (pieces[static_cast<int>(side)] == 0) {
            problems.push_back(std::string("no ") + name + " piece on the board");
        } else if (!rules.PlayerCanMakeMove(side)) {
            problems.push_back(std::string(name) + " has no legal move");
        }
    }
    // With no piece at all every open cell is out of reach, and the two missing-piece problems
    // already say why.
    const auto unreachable = UnreachableOpenCells(grid);
    if (!unreachable.empty() && pieces[1] + pieces[2] > 0) {
        problems.push_back(CountOf(unreachable.size(), "open cell", "open cells") +
                           " out of every piece's reach, the first " +
                           CellName(unreachable[0].first, unreachable[0].second) +
                           ": the board would never fill");
    }
}

}  // namespace

std::vector<std::string> CheckLevelText(const std::string& text) {
    std::vector<std::string> problems;
    LevelText level;
    try {
        level = ParseLevelText(text);
    } catch (const LevelTextError& error) {
        // Nothing was parsed that the later checks could look at, so this is the only problem
        // reported.
        problems.push_back(std::string("cannot be read: ") + error.what());
        return problems;
    }
    // A level without these would inherit them from whichever level was played before.
    if (!level.sizeX) {
        problems.push_back("no \"#Board W H\" line");
    }
    if (!level.aiLevel) {
        problems.push_back("no \"#AI N\" line");
    }
    if (level.title.empty()) {
        problems.push_back("no \"#Title ...\" line");
    } else if (level.title.size() > MAX_LEVEL_TITLE_LENGTH) {
        problems.push_back("title \"" + level.title + "\" has " +
                           std::to_string(level.title.size()) + " characters, at most " +
                           std::to_string(MAX_LEVEL_TITLE_LENGTH) + " fit on the board screen");
    }
    if (level.hint.size() > MAX_LEVEL_HINT_LENGTH) {
        problems.push_back("hint has " + std::to_string(level.hint.size()) +
                           " characters, at most " + std::to_string(MAX_LEVEL_HINT_LENGTH) +
                           " fit over the board");
    }
    const int sizeX = level.grid.SizeX();
    const int sizeY = level.grid.SizeY();
    // Skipped without a "#Board" line, whose absence is already reported. An unsupported size does
    // not stop the cell checks below.
    if (level.sizeX && !IsSupportedLevelSize(sizeX, sizeY)) {
        problems.push_back("board size " + std::to_string(sizeX) + " x " + std::to_string(sizeY) +
                           " is not supported: " + SupportedLevelSizesText());
    }
    CheckCells(level.grid, problems);
    return problems;
}

// Reports at most one finding per level, and equal cells win over an equal shape. Every level is
// compared with all readable ones before it, so the work grows with the square of their number.
std::vector<CampaignFinding> CheckCampaign(const std::vector<std::string>& texts) {
    struct Seen {
        int level;
        CellGrid grid;
        CellGrid shape;  // blockers as they are, every other cell empty
    };
    std::vector<Seen> seen;
    std::vector<CampaignFinding> findings;
    for (size_t i = 0; i < texts.size(); ++i) {
        // Taken from the position in `texts`, so a skipped text still uses up its number: when the
        // second of three cannot be read, the third remains level 3.
        const int number = static_cast<int>(i) + 1;
        LevelText level;
        try {
            level = ParseLevelText(texts[i]);
        } catch (const LevelTextError&) {
            continue;
        }
        // Clearing everything but blockers lets two levels match when only their pieces or other
        // cells differ.
        CellGrid shape = level.grid;
        for (int x = 0; x < shape.SizeX(); ++x) {
            for (int y = 0; y < shape.SizeY(); ++y) {
                if (shape.At(x, y) != CellType::Blocker) {
                    shape.Set(x, y, CellType::Empty);
                }
            }
        }
        const Seen* sameCells = nullptr;
        const Seen* sameShape = nullptr;
        for (const Seen& earlier : seen) {
            // Keeps the first match, so the finding names the earliest level with these cells,
            // however far back it is.
            if (!sameCells && earlier.grid == level.grid) {
                sameCells = &earlier;
            }
            // The distance is inclusive: level 60 is compared with the shape of level 10, 50
            // levels before it, but not with that of level 9.
            if (number - earlier.level <= SHAPE_REPEAT_DISTANCE && earlier.shape == shape) {
                sameShape = &earlier;  // the nearest one
            }
        }
        if (sameCells) {
            findings.push_back(
                {number, true, "the same cells as level " + std::to_string(sameCells->level)});
        } else if (sameShape) {
            findings.push_back({number, false,
                                "the shape of level " + std::to_string(sameShape->level) + ", " +
                                    std::to_string(number - sameShape->level) +
                                    " levels before it"});
        }
        // Added only after the comparison, so a level never matches itself. It must also follow
        // the last use of `sameCells` and `sameShape`, because growing the vector can move the
        // elements they point to.
        seen.push_back({number, level.grid, std::move(shape)});
    }
    return findings;
}

}  // namespace hexaflip
