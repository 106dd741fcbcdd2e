/*
 * Checks how a level text is understood: the file is read whole, parsed, and its size, flags and
 * cells are printed back from the parsed result, so the output shows what the parser took from it
 * and not the text itself.
 */
#include <filesystem>
#include <memory>
#include <ostream>

#include "levels/BoardExport.h"
#include "levels/LevelText.h"
#include "tools/CommandRegistry.h"

namespace hexaflip::tool {
namespace {

// Prints what the game reads from a plain level text: size, boss flag, computer level, cells.
void LevelParse(const std::string& path, std::ostream& out) {
    const std::string text = ReadWholeFile(path);
    LevelText level;
    try {
        level = ReadLevelText(text);
    } catch (const LevelTextError& error) {
        throw ToolError(path + ": " + error.what());
    }
    out << "size " << level.grid.SizeX() << " " << level.grid.SizeY() << "\n";
    out << "boss " << (level.isBoss ? "yes" : "no") << "\n";
    // A level that sets no computer level is told apart from one that sets a number.
    if (level.aiLevel) {
        out << "ai " << *level.aiLevel << "\n";
    } else {
        out << "ai unset\n";
    }
    out << ExportLevelText(level.grid);
}

const CommandRegistration registration{
    "level-parse", "the size, boss flag, computer level and cells of a level text",
    [](CLI::App& command) {
        // Shared with the returned function, because the option writes into the string after this
        // setup has ended.
        auto path = std::make_shared<std::string>();
        CLI::Option* file = AddValue(command, "FILE", *path, "FILE", "a plain level text");
        return [=](CommandStreams& streams) {
            if (file->count() == 0) {
                throw UsageError("expected FILE");
            }
            LevelParse(*path, streams.out);
        };
    }};

}  // namespace
}  // namespace hexaflip::tool
