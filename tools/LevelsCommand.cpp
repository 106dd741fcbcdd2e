// levels build DIR OUT: the encrypted level resource from plain level texts.
// levels show FILE N: the plain text of level N of a resource.
// levels check DIR: what keeps each level text of a folder from being a campaign level.
// levels new --size WxH --seed N [--style NAME]: a starting shape for a new level.
// levels rate DIR [--games N] [--jobs N]: self-play of every level, its chart and table.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <limits>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "levels/BoardExport.h"
#include "levels/LevelCheck.h"
#include "levels/LevelRating.h"
#include "levels/LevelShape.h"
#include "levels/LevelText.h"
#include "levels/RatingChart.h"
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

// Problems go to standard error, one line each, as they are found; the answer is the count.
void Check(const std::string& folder, std::ostream& out) {
    const auto files = LevelFiles(folder);
    int problems = 0;
    int badLevels = 0;
    for (const auto& file : files) {
        const auto found = CheckLevelText(ReadWholeFile(file.string()));
        for (const auto& problem : found) {
            std::cerr << file.string() << ": " << problem << "\n";
        }
        problems += static_cast<int>(found.size());
        badLevels += found.empty() ? 0 : 1;
    }
    if (problems > 0) {
        throw ToolError(std::to_string(problems) + " problem(s) in " + std::to_string(badLevels) +
                        " of " + std::to_string(files.size()) + " levels");
    }
    out << files.size() << " levels, no problems\n";
}

int ParseInt(const std::string& text, const std::string& what) {
    const long long value = ParseInteger(text, what);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        throw UsageError(what + ": out of range: " + text);
    }
    return static_cast<int>(value);
}

void New(const std::vector<std::string>& args, std::ostream& out) {
    const bool styled = HasFlag(args, "--style");
    if (args.size() != (styled ? 6u : 4u)) {
        throw UsageError("expected: levels new --size WxH --seed N [--style NAME]");
    }
    const std::string size = FlagValue(args, "--size");
    const size_t cross = size.find('x');
    if (cross == std::string::npos) {
        throw UsageError("--size: expected WxH, such as 9x17: '" + size + "'");
    }
    const int sizeX = ParseInt(size.substr(0, cross), "--size width");
    const int sizeY = ParseInt(size.substr(cross + 1), "--size height");
    if (!IsSupportedLevelSize(sizeX, sizeY)) {
        throw UsageError("--size " + size + ": " + SupportedLevelSizesText());
    }
    const int seed = ParseInt(FlagValue(args, "--seed"), "--seed");
    ShapeStyle style = ShapeStyle::Pillars;
    if (styled) {
        const std::string name = FlagValue(args, "--style");
        const auto named = ShapeStyleByName(name);
        if (!named) {
            std::string names;
            for (const ShapeStyle each : AllShapeStyles()) {
                names += (names.empty() ? "" : ", ") + std::string(ShapeStyleName(each));
            }
            throw UsageError("--style: unknown style '" + name + "' (" + names + ")");
        }
        style = *named;
    }
    const CellGrid grid = GenerateLevelShape(sizeX, sizeY, seed, style);
    const std::string title =
        "New " + std::string(ShapeStyleName(style)) + " " + size + " " + std::to_string(seed);
    out << ExportLevelText(grid, LevelAttributes{title, 0, false});
}

std::string Percent(int count, int games) {
    return std::to_string(games > 0 ? (100 * count + games / 2) / games : 0) + "%";
}

// Every level played by every stand-in; a table on standard output, and the chart with its
// source data in DIR/rating/.
void Rate(const std::vector<std::string>& args, std::ostream& out) {
    if (args.empty() || args[0].starts_with("--")) {
        throw UsageError("expected: levels rate DIR [--games N] [--jobs N]");
    }
    const std::string folder = args[0];
    const std::vector<std::string> flags(args.begin() + 1, args.end());
    const size_t expected =
        (HasFlag(flags, "--games") ? 2u : 0u) + (HasFlag(flags, "--jobs") ? 2u : 0u);
    if (flags.size() != expected) {
        throw UsageError("expected: levels rate DIR [--games N] [--jobs N]");
    }
    RatingOptions options;
    options.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (HasFlag(flags, "--games")) {
        options.gamesPerStandIn = ParseInt(FlagValue(flags, "--games"), "--games");
    }
    if (HasFlag(flags, "--jobs")) {
        options.jobs = ParseInt(FlagValue(flags, "--jobs"), "--jobs");
    }
    if (options.gamesPerStandIn < 1 || options.gamesPerStandIn > 1000) {
        throw UsageError("--games: 1 to 1000");
    }
    if (options.jobs < 1 || options.jobs > 256) {
        throw UsageError("--jobs: 1 to 256");
    }
    const auto files = LevelFiles(folder);
    std::vector<std::string> texts;
    for (const auto& file : files) {
        texts.push_back(ReadWholeFile(file.string()));
    }
    std::vector<LevelRating> ratings;
    try {
        ratings = RateLevels(texts, options);
    } catch (const LevelTextError& error) {
        throw ToolError(folder + ": " + error.what());
    }

    std::ostringstream table;
    int unwon = 0;
    for (const LevelRating& rating : ratings) {
        table << "level " << rating.level << (rating.isBoss ? " boss" : "") << " ai "
              << rating.aiLevel << ":";
        for (size_t i = 0; i < rating.wins.size(); ++i) {
            table << " " << StandIns()[i].name << " "
                  << Percent(rating.wins[i], rating.gamesPerStandIn);
        }
        char moves[32];
        std::snprintf(moves, sizeof moves, "%.1f", rating.meanMoves);
        table << " moves " << moves << " difficulty "
              << (rating.difficulty < static_cast<int>(StandIns().size())
                      ? StandIns()[rating.difficulty].name
                      : "none")
              << "\n";
        if (!rating.WonBySomeStandIn()) {
            ++unwon;
            std::cerr << "level " << rating.level << ": no stand-in won a game\n";
        }
    }
    const fs::path chartFolder = fs::path(folder) / "rating";
    std::error_code error;
    fs::create_directories(chartFolder, error);
    if (error) {
        throw ToolError(chartFolder.string() + ": cannot create the folder: " + error.message());
    }
    WriteFileAtomically((chartFolder / "rating.tsv").string(), RatingTable(ratings));
    WriteFileAtomically((chartFolder / "rating.svg").string(), RatingChartSvg(ratings));
    if (unwon > 0) {
        // The table is whole; it is what the author needs to mend those levels.
        std::cout << table.str() << std::flush;
        throw ToolError(std::to_string(unwon) + " level(s) won by no stand-in");
    }
    out << table.str();
}

const CommandRegistration registration{
    "levels",
    "levels build DIR OUT | levels show FILE N | levels check DIR | "
    "levels new --size WxH --seed N [--style NAME] | levels rate DIR [--games N] [--jobs N]",
    [](const std::vector<std::string>& args, std::istream&, std::ostream& out) {
        if (args.size() == 3 && args[0] == "build") {
            Build(args[1], args[2]);
        } else if (args.size() == 3 && args[0] == "show") {
            Show(args[1], args[2], out);
        } else if (args.size() == 2 && args[0] == "check") {
            Check(args[1], out);
        } else if (!args.empty() && args[0] == "rate") {
            Rate({args.begin() + 1, args.end()}, out);
        } else if (!args.empty() && args[0] == "new") {
            New({args.begin() + 1, args.end()}, out);
        } else {
            throw UsageError(
                "expected: levels build DIR OUT, levels show FILE N, levels check DIR, levels new "
                "--size WxH --seed N [--style NAME], or levels rate DIR [--games N] [--jobs N]");
        }
    }};

}  // namespace
}  // namespace hexaflip::tool
