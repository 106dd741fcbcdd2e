// save-show FILE: a save file loaded as the game loads it, as the record's JSON. The file is
// never changed, nor kept aside when it cannot be read.
#include <iostream>
#include <string>
#include <vector>

#include "progress/SaveFile.h"
#include "tools/CommandRegistry.h"

namespace hexaflip::tool {
namespace {

const CommandRegistration registration{
    "save-show", "save-show FILE",
    [](const std::vector<std::string>& args, std::istream&, std::ostream& out) {
        if (args.size() != 1) {
            throw UsageError("expected: save-show FILE");
        }
        const auto result = SaveFile::LoadFile(args[0], SaveFile::LoadMode::ReadOnly);
        // The game starts quietly with a fresh record in these cases; the author wants to know.
        if (result.outcome == SaveFile::LoadOutcome::NoFile) {
            std::cerr << "hexaflip-tool save-show: " << args[0]
                      << ": no such file; the game would start with a fresh record\n";
        } else if (result.outcome == SaveFile::LoadOutcome::Unreadable) {
            std::cerr << "hexaflip-tool save-show: " << args[0]
                      << ": unreadable; the game would start with a fresh record\n";
        }
        out << result.state.ToJsonString(false) << '\n';
    }};

}  // namespace
}  // namespace hexaflip::tool
