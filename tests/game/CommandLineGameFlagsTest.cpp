// The game flags of `hexaflip`: what they open and the scene settings they give.

#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace hexaflip {
namespace {

// An unset level or minutes-per-heart tests as false. That cannot be confused with a given value,
// because the smallest number the parser accepts for either is 1.
TEST(CommandLineGameFlags, WithoutFlagsTheSavedLevelOpensWithTheDocumentedSettings) {
    const CommandLineOptions options = ParseCommandLine({});
    EXPECT_FALSE(options.level);
    EXPECT_FALSE(options.twoPlayers);
    EXPECT_EQ(options.gameType, GameType::Classic);
    EXPECT_FALSE(options.autoPlay);
    EXPECT_FALSE(options.editMode);
    EXPECT_FALSE(options.minutesPerHeart);
    EXPECT_FALSE(options.quitOnGameOver);
    EXPECT_FALSE(options.noAds);
    EXPECT_FALSE(options.noStore);
    EXPECT_FALSE(options.noGameService);
}

TEST(CommandLineGameFlags, EveryGameFlagSetsItsOption) {
    // Uses both spellings of a value, "--level 7" and "--game-type=random". Headless with
    // quit-on-game-over is only accepted together with automatic play and a game to play, which
    // this list supplies.
    const CommandLineOptions options =
        ParseCommandLine({"--headless", "--auto-play", "--level", "7", "--game-type=random",
                          "--edit-mode", "--minutes-per-heart", "5", "--quit-on-game-over"});
    EXPECT_EQ(options.level, 7);
    EXPECT_EQ(options.gameType, GameType::Random);
    EXPECT_TRUE(options.autoPlay);
    EXPECT_TRUE(options.editMode);
    EXPECT_EQ(options.minutesPerHeart, 5);
    EXPECT_TRUE(options.quitOnGameOver);
    // Parsed on its own because --two-player and --level exclude each other.
    EXPECT_TRUE(ParseCommandLine({"--two-player"}).twoPlayers);
    EXPECT_EQ(ParseCommandLine({"--game-type", "classic"}).gameType, GameType::Classic);
    // 500 is the highest level the parser accepts; whether the campaign has that many is checked
    // separately by CheckLevelOption.
    EXPECT_EQ(ParseCommandLine({"--level", "500"}).level, 500);
    // In a window somebody plays, so the result line needs no automatic play.
    EXPECT_TRUE(ParseCommandLine({"--quit-on-game-over"}).quitOnGameOver);
}

// All three options are checked for each flag, so a flag that also switched off a neighbouring
// service would fail.
TEST(CommandLineGameFlags, EachServiceFlagSwitchesOffItsServiceAlone) {
    struct Case {
        const char* flag;
        bool ads, store, gameService;
    };
    const Case cases[] = {
        {"--no-ads", true, false, false},
        {"--no-store", false, true, false},
        {"--no-game-service", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        const CommandLineOptions options = ParseCommandLine({c.flag});
        EXPECT_EQ(options.noAds, c.ads);
        EXPECT_EQ(options.noStore, c.store);
        EXPECT_EQ(options.noGameService, c.gameService);
    }
    // The address is kept exactly as given, and without the flag it stays empty.
    EXPECT_EQ(ParseCommandLine({"--more-games-url", "https://games.example/all"}).moreGamesUrl,
              "https://games.example/all");
    EXPECT_TRUE(ParseCommandLine({}).moreGamesUrl.empty());
}

}  // namespace
}  // namespace hexaflip
