// save-show FILE: a save file loaded as the game loads it, as the record's JSON. The file is
// never changed, nor kept aside when it cannot be read.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "progress/SaveFile.h"
#include "tools/CommandRegistry.h"

namespace hexaflip::tool {
namespace {

// A folder or a file beyond any save's size is no save file; the game's loader would call it
// unreadable, the author is told what it is.
void CheckIsASaveFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return;  // the loader's "no such file"
    }
    if (ReadWholeFile(path).size() > SaveFile::MAX_FILE_BYTES) {
        throw ToolError(path + ": larger than " + std::to_string(SaveFile::MAX_FILE_BYTES / 1024) +
                        " KiB; not a save file");
    }
}

// Exit status 1 when the file is unreadable: what is printed is then a fresh record.
void SaveShow(const std::string& path, CommandStreams& streams) {
    CheckIsASaveFile(path);
    const auto result = SaveFile::LoadFile(path, SaveFile::LoadMode::ReadOnly);
    // The game starts quietly with a fresh record in these cases; the author wants to know.
    if (result.outcome == SaveFile::LoadOutcome::NoFile) {
        std::cerr << "hexaflip-tool save-show: " << path
                  << ": no such file; the game would start with a fresh record\n";
    } else if (result.outcome == SaveFile::LoadOutcome::Unreadable) {
        std::cerr << "hexaflip-tool save-show: " << path
                  << ": unreadable; the game would start with a fresh record\n";
        streams.status = 1;
    }
    streams.out << result.state.ToJsonString(false) << '\n';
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
            SaveShow(*path, streams);
        };
    }};

}  // namespace
}  // namespace hexaflip::tool
