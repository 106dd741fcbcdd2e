// The game flags of `hexaflip`: what they open and the scene settings they give.

#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace hexaflip {
namespace {

TEST(CommandLineGameFlags, WithoutFlagsTheSavedLevelOpensWithTheDocumentedSettings) {
    const CommandLineOptions options = ParseCommandLine({});
    EXPECT_FALSE(options.level);
    EXPECT_FALSE(options.twoPlayers);
    EXPECT_EQ(options.gameType, GameType::Classic);
    EXPECT_FALSE(options.autoPlay);
    EXPECT_FALSE(options.editMode);
    EXPECT_FALSE(options.minutesPerHeart);
    EXPECT_FALSE(options.quitOnGameOver);
}

TEST(CommandLineGameFlags, EveryGameFlagSetsItsOption) {
    const CommandLineOptions options =
        ParseCommandLine({"--headless", "--auto-play", "--level", "7", "--game-type=random",
                          "--edit-mode", "--minutes-per-heart", "5", "--quit-on-game-over"});
    EXPECT_EQ(options.level, 7);
    EXPECT_EQ(options.gameType, GameType::Random);
    EXPECT_TRUE(options.autoPlay);
    EXPECT_TRUE(options.editMode);
    EXPECT_EQ(options.minutesPerHeart, 5);
    EXPECT_TRUE(options.quitOnGameOver);
    EXPECT_TRUE(ParseCommandLine({"--two-player"}).twoPlayers);
    EXPECT_EQ(ParseCommandLine({"--game-type", "classic"}).gameType, GameType::Classic);
    EXPECT_EQ(ParseCommandLine({"--level", "500"}).level, 500);
    // In a window somebody plays, so the result line needs no automatic play.
    EXPECT_TRUE(ParseCommandLine({"--quit-on-game-over"}).quitOnGameOver);
}

struct BadGameFlag {
    std::vector<std::string> arguments;
    const char* messagePart;
};

class CommandLineGameFlagsReject : public testing::TestWithParam<BadGameFlag> {};

TEST_P(CommandLineGameFlagsReject, WithAMessageNamingTheProblem) {
    try {
        ParseCommandLine(GetParam().arguments);
        FAIL() << "accepted";
    } catch (const CommandLineError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().messagePart), std::string::npos)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineGameFlagsReject,
    testing::Values(BadGameFlag{{"--level", "0"}, "--level wants a whole number from 1 to 500"},
                    BadGameFlag{{"--level", "501"}, "'501'"},
                    BadGameFlag{{"--level", "-3"}, "'-3'"}, BadGameFlag{{"--level", "4x"}, "'4x'"},
                    BadGameFlag{{"--level", "99999999999"}, "'99999999999'"},
                    BadGameFlag{{"--level"}, "--level needs a value"},
                    BadGameFlag{{"--game-type", "Random"}, "classic or random, not 'Random'"},
                    BadGameFlag{{"--minutes-per-heart", "0"}, "'0'"},
                    BadGameFlag{{"--minutes-per-heart", "1.5"}, "'1.5'"},
                    BadGameFlag{{"--two-player=yes"}, "--two-player takes no value"},
                    BadGameFlag{{"--level", "3", "--two-player"}, "exclude each other"},
                    BadGameFlag{{"--headless", "--quit-on-game-over"}, "needs --auto-play"}));

TEST(CommandLineGameFlags, UsageListsTheGameFlags) {
    const std::string usage = CommandLineUsage();
    for (const char* flag : {"--level N", "--two-player", "--game-type TYPE", "--auto-play",
                             "--edit-mode", "--minutes-per-heart N", "--quit-on-game-over"})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

}  // namespace
}  // namespace hexaflip
