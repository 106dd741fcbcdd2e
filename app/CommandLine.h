#pragma once

// The command line of `hexaflip`. Every flag is one row of a table (CommandLine.cpp): its name,
// its value, its help line and what it sets, so a new flag is a new row.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/Vocabulary.h"

namespace hexaflip {

// A wrong command line; the program prints the message and exits with status 2.
struct CommandLineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct CommandLineOptions {
    bool help = false;
    bool version = false;
    std::string dataDir;    // empty: the platform's per-user folder
    std::string assetsDir;  // empty: found next to the program
    int windowWidth = 540;
    int windowHeight = 900;
    bool windowGiven = false;  // --window: the window takes that size, not the remembered one
    bool fullscreen = false;
    bool headless = false;  // render offscreen: no display, no sound
    std::string language;   // a shipped language's code; empty: the settings' or the system's
    std::string renderer = "auto";  // the window's drawing: "auto", "gpu" or "software"
    std::string screenshotPath;
    float screenshotAfter = 0;  // seconds of game time before the screenshot
    std::string scriptPath;     // commands to run after start-up (app/Script.h)

    // The game the game scene opens with: a campaign level, a two-player game, or (neither)
    // the saved current level.
    std::optional<int> level;
    bool twoPlayers = false;
    // Scene settings.
    GameType gameType = GameType::Classic;
    bool autoPlay = false;
    bool editMode = false;
    std::string exportDir;               // empty: the Boards folder in the data folder
    std::optional<int> minutesPerHeart;  // empty: the game manager's own value
    // Print the result line and exit at the game-over moment.
    bool quitOnGameOver = false;
    // The local platform services, each of which can be switched off.
    bool noAds = false;          // no rewarded video is ever ready
    bool noStore = false;        // the store fails to initialise
    bool noGameService = false;  // every sign-in fails
    std::string moreGamesUrl;    // empty: the scene's own address
};

// `arguments` without the program's name. Throws CommandLineError.
CommandLineOptions ParseCommandLine(const std::vector<std::string>& arguments);

// --level names a level of the campaign: `levelCount` levels, from 1. Throws CommandLineError.
void CheckLevelOption(const CommandLineOptions& options, size_t levelCount);

// The text of --help.
std::string CommandLineUsage();

}  // namespace hexaflip
