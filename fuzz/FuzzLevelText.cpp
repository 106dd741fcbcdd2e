// The level text reader on any bytes: it reads a text or refuses it with its own error, and
// what it reads writes back as a text that reads back the same.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "levels/BoardExport.h"
#include "levels/LevelText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hexaflip;
    using fuzz::Check;
    const std::string text(reinterpret_cast<const char*>(data), size);
    LevelText level;
    try {
        level = ReadLevelText(text);
    } catch (const LevelTextError&) {
        return 0;
    }
    Check(level.grid.SizeX() >= 0 && level.grid.SizeX() <= MAX_LEVEL_BOARD_SIZE);
    Check(level.grid.SizeY() >= 0 && level.grid.SizeY() <= MAX_LEVEL_BOARD_SIZE);

    const LevelAttributes attributes{level.title, level.aiLevel.value_or(0), level.isBoss};
    const std::string written = ExportLevelText(level.grid, attributes);
    const LevelText again = ReadLevelText(written);  // must not throw
    Check(again.grid == level.grid);
    Check(again.isBoss == level.isBoss);
    Check(again.title == level.title);
    Check(again.aiLevel == attributes.aiLevel);
    Check(ExportLevelText(again.grid, attributes) == written);
    return 0;
}
