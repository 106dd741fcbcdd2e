// levels build DIR OUT: the encrypted level resource from plain level texts.
// levels show FILE N: the plain text of level N of a resource.
// levels check DIR: what keeps each level text of a folder from being a campaign level.
// levels new --size WxH --seed N [--style NAME]: a starting shape for a new level.
// levels rate DIR [--games N] [--jobs N] [--seed N]: self-play of every level, its chart and
// table, and the curve per chapter.
// levels ladder [--games N] [--jobs N] [--seed N]: the computer levels against each other.
// levels add FILE DIR: a checked level as the campaign's next one.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "levels/BoardExport.h"
#include "levels/ComputerLadder.h"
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
        // The extension must be exactly .txt, and a folder with such a name is passed over.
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
    // A directory is listed in no particular order, and a file's place here decides its level
    // number. Names are compared as text, so the digits need equal width: level02.txt comes before
    // level10.txt, but level2.txt would come after it.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().string() < b.filename().string();
    });
    return files;
}

// "levels build DIR DIR/level01.txt" would replace a level's source by the resource.
void RefuseOutputAmongInputs(const std::vector<fs::path>& inputs, const fs::path& output) {
    std::error_code error;
    // An output that does not exist yet cannot be one of the inputs, and equivalent needs existing
    // files to compare.
    if (!fs::exists(output, error)) {
        return;
    }
    for (const fs::path& input : inputs) {
        // Compares the files themselves and not the spelling of their paths, so an output reached
        // through a link or a "./" is recognised too.
        if (fs::equivalent(input, output, error)) {
            throw ToolError(output.string() + ": is one of the level files; choose another output");
        }
    }
}

// Every text is read and parsed before a folder is created or the output is touched, so one bad
// level stops the build with the old resource still in place. The texts go in the order of
// LevelFiles, which makes the first file level 1.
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
    // A bare file name has an empty parent, meaning the current folder. There is nothing to create
    // then, and error stays clear for the test below.
    if (!parent.empty()) {
        fs::create_directories(parent, error);
    }
    if (error) {
        throw ToolError(parent.string() + ": cannot create the folder: " + error.message());
    }
    WriteFileAtomically(output, BuildLevelResource(texts));
}

void Show(const std::string& file, const std::string& number, std::ostream& out) {
    // Parsed before the file is read, so a word that is no number is a UsageError even when the
    // file is missing too. A number outside the resource is a ToolError, as only the file can
    // tell.
    const long long level = ParseInteger(number, "level number");
    const auto levels = ReadLevelResource(ReadWholeFile(file));
    // The range is tested on the signed value: 0 or -1 must be refused before the cast to size_t,
    // which would turn level - 1 into a huge index. Level 1 is levels[0].
    if (level < 1 || level > static_cast<long long>(levels.size())) {
        throw ToolError("level " + number + ": " + file + " holds " +
                        std::to_string(levels.size()) + " levels");
    }
    out << levels[static_cast<size_t>(level - 1)];
}

// Problems go to standard error, one line each, as they are found; the answer is the count.
// Warnings go there too, and fail nothing.
void Check(const std::string& folder, std::ostream& out) {
    const auto files = LevelFiles(folder);
    int problems = 0;
    // Marks levels, while problems counts findings. One level with three problems among 50 sound
    // ones gives "3 problem(s) in 1 of 51 levels".
    std::vector<bool> bad(files.size(), false);
    // Takes the text of every file, also of one with problems, so that level numbers in the
    // campaign's findings match the files: level 4 is files[3]. Leaving out a bad text would shift
    // the blame for all later levels to the wrong file.
    std::vector<std::string> texts;
    for (size_t i = 0; i < files.size(); ++i) {
        texts.push_back(ReadWholeFile(files[i].string()));
        const auto found = CheckLevelText(texts.back());
        for (const auto& problem : found) {
            std::cerr << files[i].string() << ": " << problem << "\n";
        }
        problems += static_cast<int>(found.size());
        bad[i] = bad[i] || !found.empty();
    }
    int warnings = 0;
    for (const CampaignFinding& finding : CheckCampaign(texts)) {
        const size_t index = static_cast<size_t>(finding.level - 1);
        std::cerr << files[index].string() << ": " << (finding.refused ? "" : "warning: ")
                  << finding.text << "\n";
        if (finding.refused) {
            ++problems;
            bad[index] = true;
        } else {
            ++warnings;
        }
    }
    const auto badLevels = std::count(bad.begin(), bad.end(), true);
    // The whole folder has been gone through by now, so the author gets all problems in one run.
    // Warnings do not count here; they only add to the line of a successful check.
    if (problems > 0) {
        throw ToolError(std::to_string(problems) + " problem(s) in " + std::to_string(badLevels) +
                        " of " + std::to_string(files.size()) + " levels");
    }
    out << files.size() << " levels, no problems";
    if (warnings > 0) {
        out << ", " << warnings << " warning(s)";
    }
    out << "\n";
}

// A level that passes the check joins the campaign as its next level, levelNNN.txt; every tenth
// level, and only it, is a boss level.
void Add(const std::string& file, const std::string& folder, std::ostream& out) {
    const std::string text = ReadWholeFile(file);
    // Problems from the level's own check, from the campaign check and from the boss rule are
    // gathered in this one list, so they are all reported together before the level is refused.
    std::vector<std::string> problems = CheckLevelText(text);
    const std::vector<fs::path> files = LevelFiles(folder);
    // The number comes from the count of files, not from their names: 49 files make this level 50,
    // which has to be a boss level. LevelFiles throws on a folder without level files, so the
    // campaign must already have its first level.
    const size_t level = files.size() + 1;
    std::vector<std::string> campaign;
    for (const fs::path& each : files) {
        campaign.push_back(ReadWholeFile(each.string()));
    }
    campaign.push_back(text);
    for (const CampaignFinding& finding : CheckCampaign(campaign)) {
        // Findings about levels already in the campaign do not stop the new one; the check command
        // reports those. Findings that are mere warnings are passed over as well.
        if (finding.refused && finding.level == static_cast<int>(level)) {
            problems.push_back(finding.text);
        }
    }
    const bool boss = ParseLevelText(text).isBoss;
    if (level % 10 == 0 && !boss) {
        problems.push_back("level " + std::to_string(level) +
                           " must be a boss level (\"#Boss\"): every tenth level is one");
    } else if (level % 10 != 0 && boss) {
        problems.push_back("level " + std::to_string(level) +
                           " cannot be a boss level: only every tenth level is one");
    }
    for (const auto& problem : problems) {
        std::cerr << file << ": " << problem << "\n";
    }
    if (!problems.empty()) {
        throw ToolError(file + ": not added to the campaign");
    }
    char name[32];
    // Padded to three digits, so level 7 becomes level007.txt. LevelFiles sorts names as text, and
    // names of equal width sort in number order.
    std::snprintf(name, sizeof name, "level%03zu.txt", level);
    const fs::path target = fs::path(folder) / name;
    std::error_code error;
    // With a gap in the numbers the count names a file that is taken: 001, 002 and 004 are three
    // files, so the next would be level004.txt. Stopping here keeps that level from being
    // replaced.
    if (fs::exists(target, error)) {
        throw ToolError(target.string() +
                        ": exists already; the level files are not numbered "
                        "from 1 without gaps");
    }
    WriteFileAtomically(target.string(), text);
    out << "added as level " << level << ": " << target.string() << "\n";
}

int ParseInt(const std::string& text, const std::string& what) {
    // A number such as 3000000000 fits long long and gets through ParseInteger, but not int, so
    // the range is tested before the cast.
    const long long value = ParseInteger(text, what);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        throw UsageError(what + ": out of range: " + text);
    }
    return static_cast<int>(value);
}

void New(const std::string& size, const std::string& seedText,
         const std::optional<std::string>& styleName, std::ostream& out) {
    // Split at the first x: 9x17 gives "9" and "17". Whatever else is wrong is left to ParseInt,
    // which refuses the empty width of x17 and the height "17x3" of 9x17x3.
    const size_t cross = size.find('x');
    if (cross == std::string::npos) {
        throw UsageError("--size: expected WxH, such as 9x17: '" + size + "'");
    }
    const int sizeX = ParseInt(size.substr(0, cross), "--size width");
    const int sizeY = ParseInt(size.substr(cross + 1), "--size height");
    // Tested before the grid is made, so GenerateLevelShape is called only with a supported size.
    if (!IsSupportedLevelSize(sizeX, sizeY)) {
        throw UsageError("--size " + size + ": " + SupportedLevelSizesText());
    }
    const int seed = ParseInt(seedText, "--seed");
    ShapeStyle style = ShapeStyle::Pillars;
    if (styleName) {
        const std::string& name = *styleName;
        // An unknown name gives an empty result. The message then lists the styles from
        // AllShapeStyles, so a style added there shows up without a change here.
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
    // The title carries the style, the size as typed and the seed, which are the very values the
    // shape was made from, so the author can ask for the same shape again.
    const std::string title =
        "New " + std::string(ShapeStyleName(style)) + " " + size + " " + std::to_string(seed);
    out << ExportLevelText(grid, LevelAttributes{title, 0, false});
}

std::string Percent(int count, int games) {
    // Adding half the divisor rounds to the nearest whole percent: 2 of 3 is (200 + 1) / 3 = 67.
    // No games at all give 0% and not a division by zero.
    return std::to_string(games > 0 ? (100 * count + games / 2) / games : 0) + "%";
}

// Every level played by every stand-in; a table on standard output, and the chart with its
// source data in DIR/rating/.
struct PlayWords {
    // Empty when the option was not given, which leaves the default in place. An option given with
    // an empty text is still set, and ParseInt refuses it.
    std::optional<std::string> games, jobs, seed;
};

// --games, --jobs and --seed of the self-play commands.
void ReadPlayWords(const PlayWords& words, int& games, int& jobs, int& seed) {
    // games and seed come in holding the caller's defaults and keep them when their word is
    // absent, but jobs is overwritten here in any case. hardware_concurrency may return 0 when the
    // count is unknown, hence the lower bound of 1.
    jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (words.games) {
        games = ParseInt(*words.games, "--games");
    }
    if (words.jobs) {
        jobs = ParseInt(*words.jobs, "--jobs");
    }
    if (words.seed) {
        seed = ParseInt(*words.seed, "--seed");
    }
    // The limits are tested after defaults and words are merged, so a default has to keep to them
    // as well.
    if (games < 1 || games > 1000) {
        throw UsageError("--games: 1 to 1000");
    }
    if (jobs < 1 || jobs > 256) {
        throw UsageError("--jobs: 1 to 256");
    }
    // Seeds past this would overflow the stand-ins' seeds.
    if (seed < 1 || seed > 1000000) {
        throw UsageError("--seed: 1 to 1000000");
    }
}

std::string Share(double share) {
    // Adding 0.5 before the cut to int rounds to the nearest percent, which holds for shares that
    // are not negative: 0.625 becomes 62.5 + 0.5 = 63. Percent does the same from whole counts.
    return std::to_string(static_cast<int>(share * 100 + 0.5)) + "%";
}

// A header and one line per chapter, with fields parted by single spaces. The header takes its
// names from StandIns(), so winRates has to be in that same order for the columns to match.
std::string ChapterTable(const std::vector<LevelRating>& ratings) {
    std::ostringstream table;
    table << "chapter levels ai";
    for (const StandIn& standIn : StandIns()) {
        table << " " << standIn.name;
    }
    table << " mean-loss\n";
    for (const ChapterRating& chapter : SummariseChapters(ratings)) {
        table << chapter.chapter << " " << chapter.firstLevel << "-" << chapter.lastLevel << " "
              << chapter.minAiLevel;
        // A chapter with one computer level throughout shows a single number; otherwise it shows a
        // range such as 2-4.
        if (chapter.maxAiLevel != chapter.minAiLevel) {
            table << "-" << chapter.maxAiLevel;
        }
        for (const double share : chapter.winRates) {
            table << " " << Share(share);
        }
        char loss[32];
        std::snprintf(loss, sizeof loss, "%.2f", chapter.meanLoss);
        table << " " << loss << "\n";
    }
    return table.str();
}

void Rate(const std::string& folder, const PlayWords& words, std::ostream& out) {
    RatingOptions options;
    // Fills the options in place and throws on a bad word, before a file is read or a game is
    // played.
    ReadPlayWords(words, options.gamesPerStandIn, options.jobs, options.seed);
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

    // Gathered apart from out, because it has to be printed in two ways: through out on success,
    // and directly when some level was not won.
    std::ostringstream table;
    int unwon = 0;
    for (const LevelRating& rating : ratings) {
        table << "level " << rating.level << (rating.isBoss ? " boss" : "") << " ai "
              << rating.aiLevel << ":";
        // wins is read by the same index as StandIns(), so both must have the same order, and wins
        // may not be longer.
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
    // LevelFiles does not look into subfolders, so what is written here is not taken for a level
    // by the next command on the folder.
    const fs::path chartFolder = fs::path(folder) / "rating";
    std::error_code error;
    fs::create_directories(chartFolder, error);
    if (error) {
        throw ToolError(chartFolder.string() + ": cannot create the folder: " + error.message());
    }
    // Written before the test for unwon levels, so the chart is there for the author even when the
    // command ends in failure.
    WriteFileAtomically((chartFolder / "rating.tsv").string(), RatingTable(ratings));
    WriteFileAtomically((chartFolder / "rating.svg").string(), RatingChartSvg(ratings));
    table << "\n" << ChapterTable(ratings);
    // The curve's aims are a guide for the author, not a failure.
    for (const std::string& problem : CurveProblems(ratings)) {
        table << "curve: " << problem << "\n";
    }
    // The throw makes the tool drop what is in out, so the table goes straight to standard output,
    // and is flushed to come before the error is reported.
    if (unwon > 0) {
        // The table is whole; it is what the author needs to mend those levels.
        std::cout << table.str() << std::flush;
        throw ToolError(std::to_string(unwon) + " level(s) won by no stand-in");
    }
    out << table.str();
}

// Every computer level against every other, both colours, on the ladder's boards: the share of
// games the row's level won against the column's.
void Ladder(const PlayWords& words, std::ostream& out) {
    LadderOptions options;
    ReadPlayWords(words, options.gamesPerSide, options.jobs, options.seed);
    const LadderResult result = RunLadder(LadderBoards(), options);
    out << "won by row against column";
    for (int b = 0; b < COMPUTER_LEVELS; ++b) {
        out << " ai" << b;
    }
    out << " overall\n";
    for (int a = 0; a < COMPUTER_LEVELS; ++a) {
        out << "ai" << a;
        // The overall share comes from summed counts and is not the mean of the row's percentages:
        // 9 of 10 and 10 of 30 make 19 of 40, which is 48%.
        int wins = 0;
        int games = 0;
        for (int b = 0; b < COMPUTER_LEVELS; ++b) {
            out << " "
                << (a == b ? std::string("-") : Percent(result.wins[a][b], result.games[a][b]));
            wins += result.wins[a][b];
            games += result.games[a][b];
        }
        out << " " << Percent(wins, games) << "\n";
    }
    // The count for levels 0 and 1 speaks for every pair, so all pairs must play equally many
    // games, and there must be at least two computer levels.
    out << result.games[0][1] << " games per pair, " << result.unfinished << " unfinished\n";
}

constexpr const char* LEVELS_USAGE =
    "expected: levels build DIR OUT, levels show FILE N, levels check DIR, levels new --size WxH "
    "--seed N [--style NAME], levels rate DIR [--games N] [--jobs N] [--seed N], levels ladder "
    "[--games N] [--jobs N] [--seed N], or levels add FILE DIR";

// Goes by whether the option was on the command line and not by its text, since an untouched
// string and an empty value look the same.
std::optional<std::string> Given(const CLI::Option* option, const std::string& value) {
    return option->count() > 0 ? std::optional<std::string>(value) : std::nullopt;
}

// Works in two steps. This function only declares the subcommands and where their words are
// stored; CLI11 then reads the command line; the returned function looks at what was parsed and
// calls the matching command. Counts and strings mean nothing before that last step.
CommandRun SetUpLevels(CLI::App& command) {
    // Some strings serve several subcommands, and the name need not fit the use: add keeps its DIR
    // in output, and rate keeps its DIR in file. When a call below is changed, go by the AddValue
    // line that fills the string. The options of rate and ladder have strings of their own.
    struct Words {
        std::string folder, output, file, number, size, seed, style, games, jobs, rateSeed,
            ladderGames, ladderJobs, ladderSeed;
    };
    // The options write into these strings after this function has returned. The returned function
    // holds a copy of the pointer, which keeps them alive until the command has run.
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
    CLI::App* check = command.add_subcommand(
        "check",
        "what keeps each level of DIR from being a campaign level: it reads; has #Board, #AI "
        "and #Title lines, a short title and hint, a supported size, blockers on every cell "
        "with x + y odd, pieces and a move for both sides, no open cell out of reach; no two "
        "levels have the same cells; a warning for a shape used in the 50 levels before");
    const std::vector<CLI::Option*> checkWords = {
        AddValue(*check, "DIR", words->folder, "DIR", "the plain level texts")};
    CLI::App* shape = command.add_subcommand("new", "a starting shape for a new level");
    CLI::Option* size =
        AddValue(*shape, "--size", words->size, "WxH", "odd width 7 to 15, odd height 13 to 19");
    CLI::Option* seed = AddValue(*shape, "--seed", words->seed, "N", "the shape's seed");
    CLI::Option* style = AddValue(*shape, "--style", words->style, "NAME",
                                  "open, pillars (the default), walls, islands, corridors, rings "
                                  "or outnumbered");
    CLI::App* add = command.add_subcommand("add", "a level that passes the check as DIR's next");
    const std::vector<CLI::Option*> addWords = {
        AddValue(*add, "FILE", words->file, "FILE", "the level text, such as an editor's save"),
        AddValue(*add, "DIR", words->output, "DIR", "the campaign's level texts")};
    CLI::App* rate = command.add_subcommand(
        "rate", "plays every level of DIR with stand-in players; writes DIR/rating/");
    const std::vector<CLI::Option*> rateWords = {
        AddValue(*rate, "DIR", words->file, "DIR", "the plain level texts, in name order")};
    CLI::Option* games =
        AddValue(*rate, "--games", words->games, "N", "games per stand-in and level (200)");
    CLI::Option* jobs = AddValue(*rate, "--jobs", words->jobs, "N", "threads (all cores)");
    CLI::Option* rateSeed = AddValue(*rate, "--seed", words->rateSeed, "N",
                                     "the stand-ins' seed (1); another seed "
                                     "plays other games");
    CLI::App* ladder =
        command.add_subcommand("ladder", "the computer levels against each other, both colours");
    CLI::Option* ladderGames = AddValue(*ladder, "--games", words->ladderGames, "N",
                                        "games per pair, board and colour (10)");
    CLI::Option* ladderJobs =
        AddValue(*ladder, "--jobs", words->ladderJobs, "N", "threads (all cores)");
    CLI::Option* ladderSeed = AddValue(*ladder, "--seed", words->ladderSeed, "N", "the seed (1)");
    // Positional words are not declared as required to CLI11, so a missing one shows only as a
    // count of 0. The branch for that subcommand is then skipped, and the chain ends in the usage
    // text.
    const auto given = [](const std::vector<CLI::Option*>& options) {
        return std::all_of(options.begin(), options.end(),
                           [](const CLI::Option* option) { return option->count() > 0; });
    };
    // Everything is captured by copy, but the App and Option pointers still point into objects
    // that command owns, so command has to outlive the returned function.
    return [=](CommandStreams& streams) {
        if (build->parsed() && given(buildWords)) {
            Build(words->folder, words->output);
        } else if (show->parsed() && given(showWords)) {
            Show(words->file, words->number, streams.out);
        } else if (check->parsed() && given(checkWords)) {
            Check(words->folder, streams.out);
        } else if (shape->parsed()) {
            // new names the option that is missing, as in "missing --size", where the subcommands
            // with positional words fall back to the general usage text.
            Require(size);
            Require(seed);
            New(words->size, words->seed, Given(style, words->style), streams.out);
        } else if (add->parsed() && given(addWords)) {
            Add(words->file, words->output, streams.out);
        } else if (rate->parsed() && given(rateWords)) {
            Rate(words->file,
                 PlayWords{Given(games, words->games), Given(jobs, words->jobs),
                           Given(rateSeed, words->rateSeed)},
                 streams.out);
        } else if (ladder->parsed()) {
            Ladder(PlayWords{Given(ladderGames, words->ladderGames),
                             Given(ladderJobs, words->ladderJobs),
                             Given(ladderSeed, words->ladderSeed)},
                   streams.out);
        } else {
            throw UsageError(LEVELS_USAGE);
        }
    };
}

// Only stores SetUpLevels in the command table; the subcommands are declared when that function is
// called with a CLI11 command.
const CommandRegistration registration{
    "levels",
    "levels build DIR OUT, levels show FILE N: the campaign's level resource; levels check DIR, "
    "levels new --size WxH --seed N [--style NAME], levels rate DIR [--games N] [--jobs N] "
    "[--seed N], levels ladder, levels add FILE DIR: for level authors",
    SetUpLevels};

}  // namespace
}  // namespace hexaflip::tool
