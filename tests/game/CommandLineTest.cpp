/*
 * Pins down how the program reads its command line and how it words its refusals. Argument lists
 * go straight to ParseCommandLine, which either returns an options value compared field by field
 * or throws CommandLineError, whose text is part of what is tested. Refusals run as one
 * parameterised test over a table of argument lists and message parts. The upper limit of --level
 * is a second step: CheckLevelOption takes the parsed options together with the campaign's level
 * count, which the parser is not given.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace hexaflip {
namespace {

TEST(CommandLine, NoArgumentsGiveTheDefaults) {
    const CommandLineOptions options = ParseCommandLine({});
    EXPECT_FALSE(options.help);
    EXPECT_FALSE(options.headless);
    EXPECT_TRUE(options.dataDir.empty());
    EXPECT_TRUE(options.screenshotPath.empty());
    EXPECT_EQ(options.windowWidth, 540);
    EXPECT_EQ(options.windowHeight, 900);
}

TEST(CommandLine, EveryFlagSetsItsOption) {
    // Both ways of giving a value are mixed on purpose: "--data-dir" takes the next argument,
    // while "--assets=" carries its value after the equals sign. "--after" is accepted here
    // because "--screenshot" is in the same list.
    const CommandLineOptions options =
        ParseCommandLine({"--data-dir", "/tmp/save", "--assets=/opt/assets", "--window", "720x1280",
                          "--headless", "--screenshot", "out.png", "--after", "1.5"});
    EXPECT_EQ(options.dataDir, "/tmp/save");
    EXPECT_EQ(options.assetsDir, "/opt/assets");
    EXPECT_EQ(options.windowWidth, 720);
    EXPECT_EQ(options.windowHeight, 1280);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.screenshotPath, "out.png");
    EXPECT_FLOAT_EQ(options.screenshotAfter, 1.5f);

    // These flags get calls of their own; --fullscreen in particular could not join the list
    // above, because it and --headless exclude each other.
    EXPECT_TRUE(ParseCommandLine({"--help"}).help);
    EXPECT_TRUE(ParseCommandLine({"--version"}).version);
    EXPECT_TRUE(ParseCommandLine({"--fullscreen"}).fullscreen);
    // Without --after the screenshot delay stays 0.
    EXPECT_EQ(ParseCommandLine({"--screenshot", "a.png"}).screenshotAfter, 0);
    EXPECT_EQ(ParseCommandLine({"--script", "look.txt"}).scriptPath, "look.txt");
    EXPECT_EQ(ParseCommandLine({}).renderer, "auto");
    for (const char* renderer : {"gpu", "software", "auto"}) {
        EXPECT_EQ(ParseCommandLine({"--renderer", renderer}).renderer, renderer);
    }
}

// One refused argument list with a piece of the message it must produce.
struct BadCase {
    std::vector<std::string> arguments;
    const char* messagePart;  // the message must name what was wrong
};

class CommandLineRejects : public testing::TestWithParam<BadCase> {};

TEST_P(CommandLineRejects, WithAMessageNamingTheProblem) {
    try {
        ParseCommandLine(GetParam().arguments);
        // FAIL records the failure and returns from the test instead of throwing, so the handler
        // below does not mistake it for a refusal. An exception of another type is not caught here
        // and fails the test too.
        FAIL() << "accepted";
    } catch (const CommandLineError& error) {
        // A substring search lets a row quote just the offending value, such as '720x-5', and
        // leaves the rest of the wording free.
        EXPECT_NE(std::string(error.what()).find(GetParam().messagePart), std::string::npos)
            << error.what();
    }
}

// Some rows mark borders of the grammar. After --data-dir, a word such as --headless counts as a
// missing value, yet "-1" and "-3" are taken as values and refused for their range.
// "--window=720x900" followed by "--window" is a repeat although the spellings differ. An empty
// value after the equals sign is the same as none. Names are case-sensitive, so "Random" is
// refused, and 99999999999, beyond a 32-bit integer, must be quoted back whole rather than
// wrapped.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRejects,
    testing::Values(
        BadCase{{"--frobnicate"}, "unknown option '--frobnicate'"},
        BadCase{{"level3"}, "unexpected argument 'level3'"}, BadCase{{"-x"}, "unknown option '-x'"},
        BadCase{{"--level", "3", "4"}, "unexpected argument '4'"},
        BadCase{{"--window=720x900", "--window", "1x1"}, "--window is given twice"},
        BadCase{{"--data-dir", "--frobnicate"}, "--data-dir needs a value"},
        BadCase{{"--data-dir"}, "--data-dir needs a value"},
        BadCase{{"--data-dir", "--headless"}, "--data-dir needs a value"},
        BadCase{{"--data-dir="}, "--data-dir needs a value"},
        BadCase{{"--window", "720"}, "WIDTHxHEIGHT"}, BadCase{{"--window", "0x600"}, "'0x600'"},
        BadCase{{"--window", "720x-5"}, "'720x-5'"},
        BadCase{{"--window", "99999x600"}, "'99999x600'"},
        BadCase{{"--window", "72ax600"}, "'72ax600'"},
        BadCase{{"--screenshot", "a.png", "--after", "soon"}, "'soon'"},
        BadCase{{"--screenshot", "a.png", "--after", "-1"}, "'-1'"},
        BadCase{{"--screenshot", "a.png", "--after", "inf"}, "'inf'"},
        BadCase{{"--after", "2"}, "--after goes with --screenshot"},
        BadCase{{"--headless", "--headless"}, "--headless is given twice"},
        BadCase{{"--help=yes"}, "--help takes no value"},
        BadCase{{"--fullscreen", "--headless"}, "exclude each other"},
        BadCase{{"--level", "0"}, "--level wants a level number (1 or more), not '0'"},
        BadCase{{"--level", "-3"}, "'-3'"}, BadCase{{"--level", "4x"}, "'4x'"},
        BadCase{{"--level", "99999999999"}, "'99999999999'"},
        BadCase{{"--level"}, "--level needs a value"},
        BadCase{{"--game-type", "Random"}, "classic or random, not 'Random'"},
        BadCase{{"--renderer", "opengl"}, "gpu, software or auto, not 'opengl'"},
        BadCase{{"--minutes-per-heart", "0"}, "'0'"},
        BadCase{{"--minutes-per-heart", "1.5"}, "'1.5'"},
        BadCase{{"--two-player=yes"}, "--two-player takes no value"},
        BadCase{{"--level", "3", "--two-player"}, "exclude each other"},
        BadCase{{"--headless", "--quit-on-game-over"}, "needs --auto-play"},
        BadCase{{"--headless", "--auto-play", "--quit-on-game-over"},
                "--headless --quit-on-game-over needs a game: --level N or --two-player"},
        BadCase{{"--script"}, "--script needs a value"},
        BadCase{{"--script", "s.txt", "--screenshot", "a.png"}, "--script excludes"},
        BadCase{{"--script", "s.txt", "--quit-on-game-over"}, "--script excludes"}));

TEST(CommandLine, UsageListsEveryFlag) {
    // The text is searched with its line breaks: two status phrases below contain "\n" where the
    // usage wraps, so wrapping it elsewhere means changing them as well.
    const std::string usage = CommandLineUsage();
    for (const char* flag : {"--help",
                             "--version",
                             "--data-dir DIR",
                             "--assets DIR",
                             "--window WxH",
                             "--fullscreen",
                             "--renderer WHICH",
                             "--headless",
                             "--screenshot FILE",
                             "--after SECONDS",
                             "--level N",
                             "--two-player",
                             "--game-type TYPE",
                             "--auto-play",
                             "--edit-mode",
                             "--minutes-per-heart N",
                             "--quit-on-game-over",
                             "--script FILE",
                             "--no-ads",
                             "--no-store",
                             "--no-game-service",
                             "--more-games-url URL"}) {
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }
    // The statuses a caller can tell apart, the failed save on closing among them.
    for (const char* status : {"Exit status: 0 ended normally", "2 a\nwrong command line",
                               "4 the save\nmade on closing failed"})
        EXPECT_NE(usage.find(status), std::string::npos) << status;
}

// The campaign, not the save's room for scores, says how far --level goes.
TEST(CommandLine, LevelMustBeOneOfTheCampaign) {
    // The last level of the campaign is still inside the range.
    EXPECT_NO_THROW(CheckLevelOption(ParseCommandLine({"--level", "10"}), 10));
    // With no --level given there is nothing to compare with the campaign, so the check must pass.
    EXPECT_NO_THROW(CheckLevelOption(ParseCommandLine({"--two-player"}), 10));
    const struct {
        const char* level;
        size_t campaign;
        const char* message;
    } cases[] = {
        {"11", 10, "--level 11: the campaign has 10 levels (1 to 10)"},
        {"301", 300, "--level 301: the campaign has 300 levels (1 to 300)"},
        {"501", 300, "--level 501: the campaign has 300 levels (1 to 300)"},
    };
    for (const auto& c : cases) {
        try {
            // Parsing sits inside the try as well. If the parser itself refused 501, its different
            // wording would fail the exact comparison below.
            CheckLevelOption(ParseCommandLine({"--level", c.level}), c.campaign);
            // Unlike FAIL, this does not leave the test, so the remaining rows still run.
            ADD_FAILURE() << c.level << " accepted";
        } catch (const CommandLineError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace hexaflip
