// levels build DIR OUT: the encrypted level resource from plain level texts.
// levels show FILE N: the plain text of level N of a resource.
#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "progress/AtomicFile.h"
#include "progress/LevelResource.h"
#include "tools/CommandRegistry.h"

namespace hexaflip::tool {
namespace {

namespace fs = std::filesystem;

// The level files of a folder in name order, which is level order: level01.txt, level02.txt...
std::vector<fs::path> LevelFiles(const std::string& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        throw ToolError(folder + ": not a folder");
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".txt" && entry.is_regular_file(error)) {
            files.push_back(entry.path());
        }
    }
    if (error) {
        throw ToolError(folder + ": cannot list the folder: " + error.message());
    }
    if (files.empty()) {
        throw ToolError(folder + ": no level files (*.txt)");
    }
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().string() < b.filename().string();
    });
    return files;
}

void Build(const std::string& folder, const std::string& output) {
    std::vector<std::string> texts;
    for (const auto& file : LevelFiles(folder)) {
        texts.push_back(ReadWholeFile(file.string()));
    }
    const fs::path parent = fs::path(output).parent_path();
    std::error_code error;
    if (!parent.empty()) {
        fs::create_directories(parent, error);
    }
    if (error) {
        throw ToolError(parent.string() + ": cannot create the folder: " + error.message());
    }
    WriteFileAtomically(output, BuildLevelResource(texts));
}

void Show(const std::string& file, const std::string& number, std::ostream& out) {
    const long long level = ParseInteger(number, "level number");
    const auto levels = ReadLevelResource(ReadWholeFile(file));
    if (level < 1 || level > static_cast<long long>(levels.size())) {
        throw ToolError("level " + number + ": " + file + " holds " +
                        std::to_string(levels.size()) + " levels");
    }
    out << levels[static_cast<size_t>(level - 1)];
}

const CommandRegistration registration{
    "levels", "levels build DIR OUT | levels show FILE N",
    [](const std::vector<std::string>& args, std::istream&, std::ostream& out) {
        if (args.size() == 3 && args[0] == "build") {
            Build(args[1], args[2]);
        } else if (args.size() == 3 && args[0] == "show") {
            Show(args[1], args[2], out);
        } else {
            throw UsageError("expected: levels build DIR OUT, or levels show FILE N");
        }
    }};

}  // namespace
}  // namespace hexaflip::tool
