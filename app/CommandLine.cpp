/*
 * Turns the words after the program's name into a checked CommandLineOptions, or throws a
 * CommandLineError whose text is ready to print. One static table pairs every option with its help
 * and a function that stores its value. ParseCommandLine registers those rows with CLI11, lets it
 * split the words, then walks the rows in table order and applies the ones that were given.
 * Conflicts between options are tested after that walk, because they need the finished struct.
 * CommandLineUsage builds the help from the same registration, and CheckLevelOption runs
 * separately because parsing does not know how many levels there are.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <functional>

#include "text/Languages.h"
#include "text/Translation.h"

namespace hexaflip {
namespace {

// Inclusive limit for each side. The error message prints this constant, so changing it here
// changes the message too.
constexpr int MAX_WINDOW_SIDE = 16384;

// One row of the table. A row without a value is a switch, and that alone decides how AddFlags
// registers it and how ParseCommandLine reads it.
struct Flag {
    // In CLI11's syntax, with commas between the names. The long name must come last, since
    // LongName takes what follows the last comma.
    const char* name;
    const char* value;  // nullptr for a switch
    const char* help;   // marked for the catalogue, translated where the help is written
    // Called at most once per parse, with "" for a switch. It may throw CommandLineError to refuse
    // the value.
    std::function<void(CommandLineOptions&, const std::string&)> apply;
};

// Reads one side of the window size. `whole` is the full value as typed and serves only the
// message, so the player sees "540x0" and not just "0".
int ParseSide(const std::string& text, const std::string& whole) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so `ptr != end` is what refuses
    // "540px". A number too big for int comes back as an error code, not as a wrapped value.
    if (text.empty() || error != std::errc() || ptr != end || value < 1 ||
        value > MAX_WINDOW_SIDE) {
        throw CommandLineError(
            text::Fill(text::Tr("--window wants WIDTHxHEIGHT in pixels (1 to {1}), not '{2}'"),
                       {std::to_string(MAX_WINDOW_SIDE), whole}));
    }
    return value;
}

// Splits at the first x: "540x900" gives 540 and 900. In "540x900x2" the second part is "900x2",
// which ParseSide refuses because of the trailing characters.
void ParseWindow(CommandLineOptions& options, const std::string& value) {
    const size_t x = value.find_first_of("xX");
    if (x == std::string::npos) {
        throw CommandLineError(text::Fill(
            text::Tr("--window wants WIDTHxHEIGHT, for example 540x900, not '{1}'"), {value}));
    }
    options.windowWidth = ParseSide(value.substr(0, x), value);
    // With "540x" the x is the last character; substr at the string's end gives an empty string,
    // which ParseSide turns into the usual message.
    options.windowHeight = ParseSide(value.substr(x + 1), value);
    // Tells a typed 540x900 from the same numbers standing there as defaults.
    options.windowGiven = true;
}

// Accepts fractions and exponents with a point whatever the locale: "1.5" is 1.5 and "1e2" is 100.
float ParseSeconds(const std::string& value) {
    float seconds = 0;
    const char* end = value.data() + value.size();
    const auto [ptr, error] = std::from_chars(value.data(), end, seconds);
    // from_chars also reads "inf" and "nan" as floats. The finite test is needed for NaN above
    // all, because `seconds < 0` is false for it.
    if (value.empty() || error != std::errc() || ptr != end || !std::isfinite(seconds) ||
        seconds < 0) {
        throw CommandLineError(
            text::Fill(text::Tr("--after wants a number of seconds, not '{1}'"), {value}));
    }
    return seconds;
}

// One week: 7 * 24 * 60 = 10080 minutes.
constexpr int MAX_MINUTES_PER_HEART = 7 * 24 * 60;

// Both bounds are inclusive. The flag's name is passed in because the message begins with it.
int ParseWhole(const char* flag, const std::string& text, int low, int high) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end || value < low || value > high) {
        throw CommandLineError(
            text::Fill(text::Tr("{1} wants a whole number from {2} to {3}, not '{4}'"),
                       {flag, std::to_string(low), std::to_string(high), text}));
    }
    return value;
}

// Any level number; how many levels there are is the campaign's to say (CheckLevelOption).
int ParseLevel(const std::string& text) {
    // The lower bound has to be enforced here: CheckLevelOption tests only the upper end and would
    // let a 0 through.
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end || value < 1)
        throw CommandLineError(
            text::Fill(text::Tr("--level wants a level number (1 or more), not '{1}'"), {text}));
    return value;
}

// The match is exact, so "Classic" with a capital is refused.
GameType ParseGameType(const std::string& value) {
    if (value == "classic")
        return GameType::Classic;
    if (value == "random")
        return GameType::Random;
    throw CommandLineError(
        text::Fill(text::Tr("--game-type wants classic or random, not '{1}'"), {value}));
}

// The shipped languages' codes, "en, de, ... or ru".
std::string LanguageCodes() {
    std::string codes;
    // The first code gets no separator, the last gets " or " and those between get a comma: three
    // codes read "en, de or ru", two read "en or de". A single code stands alone, because the test
    // for the first comes before the test for the last.
    const auto languages = text::Languages();
    for (size_t i = 0; i < languages.size(); ++i)
        codes += (i == 0 ? std::string()
                  // TRANSLATORS: between the last two language codes, "pl or ru".
                  : i + 1 == languages.size() ? std::string(text::Tr(" or "))
                                              : std::string(", ")) +
                 languages[i].code;
    return codes;
}

// Only a shipped language: the code names the folder of its catalogue.
std::string ParseLanguage(const std::string& value) {
    // The result is the code ShippedLanguage answers with, not the text as typed.
    const auto language = text::ShippedLanguage(value);
    if (!language)
        throw CommandLineError(
            text::Fill(text::Tr("--language wants {1}, not '{2}'"), {LanguageCodes(), value}));
    return *language;
}

// Built on the first call and kept for the whole run, so pointers to its rows stay valid. The help
// is stored untranslated for the same reason: AddFlags translates it on each call, in the language
// then in force.
const std::vector<Flag>& Flags() {
    static const std::vector<Flag> flags = {
        {"-h,--help", nullptr, text::Mark("show this help and exit"),
         [](CommandLineOptions& o, const std::string&) { o.help = true; }},
        {"--version", nullptr, text::Mark("show the version and exit"),
         [](CommandLineOptions& o, const std::string&) { o.version = true; }},
        {"--data-dir", "DIR",
         text::Mark("keep the save file in DIR instead of the per-user folder"),
         [](CommandLineOptions& o, const std::string& v) { o.dataDir = v; }},
        {"--assets", "DIR", text::Mark("read the game's resources from DIR"),
         [](CommandLineOptions& o, const std::string& v) { o.assetsDir = v; }},
        {"--window", "WxH", text::Mark("window size (default: fits the screen; 540x900 headless)"),
         ParseWindow},
        {"--fullscreen", nullptr, text::Mark("fill the screen"),
         [](CommandLineOptions& o, const std::string&) { o.fullscreen = true; }},
        {"--renderer", "WHICH",
         text::Mark("how the window draws: gpu, software (the game's own rasterizer) or auto "
                    "(default: the GPU unless it would draw in software)"),
         [](CommandLineOptions& o, const std::string& v) {
             // The option stays a plain string in the struct, so this is where an unknown word has
             // to be stopped.
             if (v != "auto" && v != "gpu" && v != "software")
                 throw CommandLineError(text::Fill(
                     text::Tr("--renderer wants gpu, software or auto, not '{1}'"), {v}));
             o.renderer = v;
         }},
        {"--headless", nullptr, text::Mark("draw offscreen, without a window or sound"),
         [](CommandLineOptions& o, const std::string&) { o.headless = true; }},
        {"--screenshot", "FILE", text::Mark("save the screen as a PNG file, then quit"),
         [](CommandLineOptions& o, const std::string& v) { o.screenshotPath = v; }},
        {"--after", "SECONDS", text::Mark("game time before the screenshot (default 0)"),
         [](CommandLineOptions& o, const std::string& v) { o.screenshotAfter = ParseSeconds(v); }},
        {"--script", "FILE", text::Mark("run the commands of FILE after start-up, then quit"),
         [](CommandLineOptions& o, const std::string& v) { o.scriptPath = v; }},
        {"--language", "CODE",
         text::Mark("the language of the game's texts: {1} (default: the one chosen in the "
                    "settings, else the system's)"),
         [](CommandLineOptions& o, const std::string& v) { o.language = ParseLanguage(v); }},
        {"--level", "N", text::Mark("start single-player level N"),
         [](CommandLineOptions& o, const std::string& v) { o.level = ParseLevel(v); }},
        {"--two-player", nullptr, text::Mark("start a two-player game"),
         [](CommandLineOptions& o, const std::string&) { o.twoPlayers = true; }},
        {"--game-type", "TYPE",
         text::Mark("single-player boards: classic (the campaign's) or random"),
         [](CommandLineOptions& o, const std::string& v) { o.gameType = ParseGameType(v); }},
        {"--auto-play", nullptr, text::Mark("the computer plays both sides after the first move"),
         [](CommandLineOptions& o, const std::string&) { o.autoPlay = true; }},
        {"--edit-mode", nullptr,
         text::Mark("presses on the board edit its cells (a development build opens the level "
                    "editor)"),
         [](CommandLineOptions& o, const std::string&) { o.editMode = true; }},
        {"--export-dir", "DIR",
         text::Mark("where the level editor saves (default: Boards in the data folder)"),
         [](CommandLineOptions& o, const std::string& v) { o.exportDir = v; }},
        {"--minutes-per-heart", "N", text::Mark("minutes from one heart to the next (default 30)"),
         [](CommandLineOptions& o, const std::string& v) {
             // The name is repeated by hand because an apply function does not see the row it
             // belongs to.
             o.minutesPerHeart = ParseWhole("--minutes-per-heart", v, 1, MAX_MINUTES_PER_HEART);
         }},
        {"--quit-on-game-over", nullptr,
         text::Mark("print the result and exit when the game is over"),
         [](CommandLineOptions& o, const std::string&) { o.quitOnGameOver = true; }},
        {"--no-ads", nullptr, text::Mark("no rewarded video is ever ready"),
         [](CommandLineOptions& o, const std::string&) { o.noAds = true; }},
        {"--no-store", nullptr, text::Mark("the store is unavailable: no purchases"),
         [](CommandLineOptions& o, const std::string&) { o.noStore = true; }},
        {"--no-game-service", nullptr, text::Mark("signing in to the game service fails"),
         [](CommandLineOptions& o, const std::string&) { o.noGameService = true; }},
        {"--more-games-url", "URL", text::Mark("the web address that More games opens"),
         [](CommandLineOptions& o, const std::string& v) { o.moreGamesUrl = v; }},
    };
    return flags;
}

// CLI11 reads the words; the table's rules and messages decide what they mean. Every option
// takes all its occurrences so that a repeated one is reported, not silently overridden.
struct BoundFlag {
    // Points into the static table of Flags().
    const Flag* flag;
    // Owned by the CLI::App it was added to, so a BoundFlag must not outlive that app.
    CLI::Option* option;
};

// Sets up an app for both parsing and help, so the two cannot disagree on names or values. The
// returned list keeps the table's order and links each row to its CLI11 option.
std::vector<BoundFlag> AddFlags(CLI::App& app) {
    app.name("hexaflip");
    app.description(
        text::Tr("A strategy board game on a honeycomb: clone or jump your pieces and flip your\n"
                 "opponent's."));
    app.footer(text::Tr(
        "Exit status: 0 ended normally; 1 could not start (no display, a data folder it cannot\n"
        "use or lock), an internal error, or a script's screenshot or dump not written; 2 a\n"
        "wrong command line or script line; 3 a script's button or cell not there; 4 the save\n"
        "made on closing failed (the save before it is kept)."));
    // TRANSLATORS: the headings of --help: "Usage: hexaflip [OPTIONS]", then "Options:".
    app.get_formatter()->label("Usage", text::Tr("Usage"));
    app.get_formatter()->label("OPTIONS", text::Tr("OPTIONS"));
    // Options copy these defaults when they are added, so the heading must be set before the loop
    // below.
    app.option_defaults()->group(text::Tr("Options"));
    // Called without arguments, this removes the help option CLI11 creates by itself; otherwise
    // adding the table's "-h,--help" would clash with it.
    app.set_help_flag();  // --help is a row of the table like every other flag
    // Unknown words then collect in remaining() and do not make parse throw.
    app.allow_extras();   // reported with our own message below
    std::vector<BoundFlag> bound;
    for (const Flag& flag : Flags()) {
        // Only the language's help has a place: the codes, which stay as they are typed.
        const std::string help = text::Fill(text::Tr(flag.help), {LanguageCodes()});
        CLI::Option* option = flag.value == nullptr
                                  ? app.add_flag(flag.name, help)
                                  : app.add_option(flag.name, help)
                                        ->type_name(flag.value)
                                        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
        // `flag` is a reference, so this stores the address of the table's row and not of a copy
        // that ends with the loop.
        bound.push_back({&flag, option});
    }
    return bound;
}

// The long name, which every message uses: "-h,--help" is "--help".
std::string LongName(const Flag& flag) {
    const std::string names = flag.name;
    // For "-h,--help" the comma is at 2 and the name starts at 3. Without a comma rfind gives
    // npos, and npos + 1 wraps to 0, which keeps the whole name.
    return names.substr(names.rfind(',') + 1);
}

// Only for rows that have a value, since flag.value goes into the text. For --assets it reads
// "--assets needs a value: --assets DIR".
CommandLineError NeedsAValue(const Flag& flag) {
    return CommandLineError(
        text::Fill(text::Tr("{1} needs a value: {1} {2}"), {LongName(flag), flag.value}));
}

// CLI11 reports a value option without its value as "NAME: 1 required TYPE missing".
CommandLineError Translate(const CLI::ParseError& error, const std::vector<BoundFlag>& bound) {
    const std::string message = error.what();
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        for (const BoundFlag& each : bound) {
            // The colon belongs to the match, so a name that merely begins another one does not
            // claim its message.
            if (each.flag->value != nullptr && message.starts_with(LongName(*each.flag) + ":")) {
                return NeedsAValue(*each.flag);
            }
        }
    }
    // Any other parse error keeps CLI11's own wording.
    return CommandLineError(message);
}

}  // namespace

// Works in stages: CLI11 splits the words, leftovers are refused, each row is applied, and then
// the combinations are checked. The first problem found throws, so a half-filled options struct
// never reaches the caller.
CommandLineOptions ParseCommandLine(const std::vector<std::string>& arguments) {
    CLI::App app;
    const std::vector<BoundFlag> bound = AddFlags(app);
    // This overload of parse takes its words from the back of the vector: "--level 3" has to
    // arrive as {"3", "--level"}.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());  // as CLI11 wants
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        throw Translate(error, bound);
    }
    // Leftovers are reported before any value is looked at, and only the first of them. A leading
    // dash decides whether it is called an option or an argument.
    if (const std::vector<std::string> extra = app.remaining(); !extra.empty()) {
        throw CommandLineError(
            extra.front().starts_with("-")
                ? text::Fill(text::Tr("unknown option '{1}'"), {extra.front()})
                : text::Fill(text::Tr("unexpected argument '{1}'"), {extra.front()}));
    }

    CommandLineOptions options;
    // Table order, not typing order: with two bad values, the one whose row comes first is
    // reported.
    for (const BoundFlag& each : bound) {
        const Flag& flag = *each.flag;
        const std::vector<std::string>& results = each.option->results();
        // An option that was not given leaves its default in the struct.
        if (results.empty()) {
            continue;
        }
        if (each.option->count() > 1) {
            throw CommandLineError(text::Fill(text::Tr("{1} is given twice"), {LongName(flag)}));
        }
        const std::string& value = results.front();
        if (flag.value == nullptr) {
            // A plain switch reads as "true"; "--help=yes" brings its own word.
            if (value != "true") {
                throw CommandLineError(
                    text::Fill(text::Tr("{1} takes no value"), {LongName(flag)}));
            }
            flag.apply(options, "");
            continue;
        }
        // "--data-dir --headless" forgot the folder; it did not name one called "--headless".
        if (value.empty() || value.starts_with("--")) {
            // Only a double dash counts as a forgotten value. "--after=-1" goes on to
            // ParseSeconds, which refuses it for its range.
            throw NeedsAValue(flag);
        }
        flag.apply(options, value);
    }
    // Asks CLI11 whether the option was typed, because 0 is both the default of screenshotAfter
    // and a value one may give.
    if (app.count("--after") > 0 && options.screenshotPath.empty()) {
        throw CommandLineError(text::Tr("--after goes with --screenshot FILE"));
    }
    if (!options.scriptPath.empty() &&
        (!options.screenshotPath.empty() || options.quitOnGameOver)) {
        // A script takes its own screenshots and decides when to quit.
        throw CommandLineError(text::Tr("--script excludes --screenshot and --quit-on-game-over"));
    }
    if (options.fullscreen && options.headless) {
        throw CommandLineError(text::Tr("--fullscreen and --headless exclude each other"));
    }
    // `level` is an optional, so this asks whether a level was given, not whether its number is
    // nonzero.
    if (options.level && options.twoPlayers) {
        throw CommandLineError(text::Tr("--level and --two-player exclude each other"));
    }
    // This comes before the test for a game, so with both missing the message is about
    // --auto-play. "--headless --quit-on-game-over --auto-play" passes here and stops at the next
    // test.
    if (options.headless && options.quitOnGameOver && !options.autoPlay) {
        // Nobody is at the screen to play the moves the computer does not make.
        throw CommandLineError(text::Tr("--headless --quit-on-game-over needs --auto-play"));
    }
    if (options.headless && options.quitOnGameOver && !options.level && !options.twoPlayers) {
        // The game opens on the start screen, where nobody would ever start a game.
        throw CommandLineError(
            text::Tr("--headless --quit-on-game-over needs a game: --level N or --two-player"));
    }
    // --help and --version are only recorded, so they skip none of the checks: --help beside a
    // malformed --window still throws.
    return options;
}

// To be called once the number of levels is known. Without --level it does nothing.
void CheckLevelOption(const CommandLineOptions& options, size_t levelCount) {
    // The cast avoids comparing signed with unsigned; ParseLevel has already refused anything
    // below 1. With a levelCount of 0 every level is refused.
    if (options.level && static_cast<size_t>(*options.level) > levelCount) {
        // A level beyond the campaign would build no board and be saved as the current level.
        const std::string count = std::to_string(levelCount);
        // levelCount picks the singular or plural text. Level 120 of 100 gives "--level 120: the
        // campaign has 100 levels (1 to 100)".
        throw CommandLineError(
            text::Fill(text::TrN("--level {1}: the campaign has {2} level (1 to {2})",
                                 "--level {1}: the campaign has {2} levels (1 to {2})", levelCount),
                       {std::to_string(*options.level), count}));
    }
}

// Parses nothing: a fresh app is filled from the table and asked for its help, so the text follows
// the current language on each call.
std::string CommandLineUsage() {
    CLI::App app;
    AddFlags(app);
    return app.help();
}

}  // namespace hexaflip
