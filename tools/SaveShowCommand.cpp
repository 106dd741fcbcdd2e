// save-show FILE: a save file loaded as the game loads it, as the record's JSON. The file is
// never changed, nor kept aside when it cannot be read.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "progress/SaveFile.h"
#include "tools/CommandRegistry.h"

namespace hexaflip::tool {
namespace {

void SaveShow(const std::string& path, std::ostream& out) {
    const auto result = SaveFile::LoadFile(path, SaveFile::LoadMode::ReadOnly);
    // The game starts quietly with a fresh record in these cases; the author wants to know.
    if (result.outcome == SaveFile::LoadOutcome::NoFile) {
        std::cerr << "hexaflip-tool save-show: " << path
                  << ": no such file; the game would start with a fresh record\n";
    } else if (result.outcome == SaveFile::LoadOutcome::Unreadable) {
        std::cerr << "hexaflip-tool save-show: " << path
                  << ": unreadable; the game would start with a fresh record\n";
    }
    out << result.state.ToJsonString(false) << '\n';
}

const CommandRegistration registration{
    "save-show", "a save file's record as JSON, read as the game reads it (the file is kept)",
    [](CLI::App& command) {
        auto path = std::make_shared<std::string>();
        CLI::Option* file = AddValue(command, "FILE", *path, "FILE", "the save file");
        return [=](CommandStreams& streams) {
            if (file->count() == 0) {
                throw UsageError("expected: save-show FILE");
            }
            SaveShow(*path, streams.out);
        };
    }};

}  // namespace
}  // namespace hexaflip::tool
