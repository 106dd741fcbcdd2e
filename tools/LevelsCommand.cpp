// levels build DIR OUT: the encrypted level resource from plain level texts.
// levels show FILE N: the plain text of level N of a resource.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "levels/LevelText.h"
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

// "levels build DIR DIR/level01.txt" would replace a level's source by the resource.
void RefuseOutputAmongInputs(const std::vector<fs::path>& inputs, const fs::path& output) {
    std::error_code error;
    if (!fs::exists(output, error)) {
        return;
    }
    for (const fs::path& input : inputs) {
        if (fs::equivalent(input, output, error)) {
            throw ToolError(output.string() + ": is one of the level files; choose another output");
        }
    }
}

void Build(const std::string& folder, const std::string& output) {
    const std::vector<fs::path> files = LevelFiles(folder);
    RefuseOutputAmongInputs(files, output);
    std::vector<std::string> texts;
    for (const auto& file : files) {
        texts.push_back(ReadWholeFile(file.string()));
        // A level the game cannot read must not reach the resource.
        try {
            ReadLevelText(texts.back());
        } catch (const LevelTextError& error) {
            throw ToolError(file.string() + ": " + error.what());
        }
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

constexpr const char* LEVELS_USAGE = "expected: levels build DIR OUT, or levels show FILE N";

CommandRun SetUpLevels(CLI::App& command) {
    struct Words {
        std::string folder, output, file, number;
    };
    auto words = std::make_shared<Words>();
    CLI::App* build =
        command.add_subcommand("build", "the encrypted level resource from DIR/*.txt");
    const std::vector<CLI::Option*> buildWords = {
        AddValue(*build, "DIR", words->folder, "DIR", "the plain level texts, in name order"),
        AddValue(*build, "OUT", words->output, "OUT", "the resource to write")};
    CLI::App* show = command.add_subcommand("show", "the plain text of level N of a resource");
    const std::vector<CLI::Option*> showWords = {
        AddValue(*show, "FILE", words->file, "FILE", "a level resource"),
        AddValue(*show, "N", words->number, "N", "the level number, from 1")};
    const auto given = [](const std::vector<CLI::Option*>& options) {
        return std::all_of(options.begin(), options.end(),
                           [](const CLI::Option* option) { return option->count() > 0; });
    };
    return [=](CommandStreams& streams) {
        if (build->parsed() && given(buildWords)) {
            Build(words->folder, words->output);
        } else if (show->parsed() && given(showWords)) {
            Show(words->file, words->number, streams.out);
        } else {
            throw UsageError(LEVELS_USAGE);
        }
    };
}

const CommandRegistration registration{
    "levels", "levels build DIR OUT, levels show FILE N: the campaign's level resource",
    SetUpLevels};

}  // namespace
}  // namespace hexaflip::tool
