#include <filesystem>
#include <ostream>

#include "levels/BoardExport.h"
#include "levels/LevelText.h"
#include "tools/CommandRegistry.h"

namespace hexaflip::tool {
namespace {

// Prints what the game reads from a plain level text: size, boss flag, computer level, cells.
void LevelParse(const std::vector<std::string>& args, std::istream&, std::ostream& out) {
    if (args.size() != 1 || args[0].starts_with("--")) {
        throw UsageError("expected FILE");
    }
    const std::string& path = args[0];
    // A folder opens as an empty stream; it must not pass for an empty level.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        throw ToolError(path + ": is a folder, not a level text");
    }
    const std::string text = ReadWholeFile(path);
    LevelText level;
    try {
        level = ReadLevelText(text);
    } catch (const LevelTextError& error) {
        throw ToolError(path + ": " + error.what());
    }
    out << "size " << level.grid.SizeX() << " " << level.grid.SizeY() << "\n";
    out << "boss " << (level.isBoss ? "yes" : "no") << "\n";
    if (level.aiLevel) {
        out << "ai " << *level.aiLevel << "\n";
    } else {
        out << "ai unset\n";
    }
    out << ExportLevelText(level.grid);
}

static CommandRegistration registration{
    "level-parse",
    "level-parse FILE        print the size, boss flag, AI level and cells of a level text",
    LevelParse};

}  // namespace
}  // namespace hexaflip::tool
