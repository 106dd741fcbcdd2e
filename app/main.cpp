// hexaflip: the game. Opens a window (or draws offscreen), builds the start-up scene and runs
// frames until the player closes the window or the program is told to stop.

#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/CommandLine.h"
#include "app/GameLoop.h"
#include "app/HeadlessPlay.h"
#include "app/Script.h"
#include "app/ScriptLoop.h"
#include "engine/Engine.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "progress/BuildSettings.h"
#include "progress/GameManager.h"
#include "scenes/GameScene.h"
#include "scenes/StartupScene.h"
#include "services/local/LocalServices.h"

namespace {

std::string ExecutablePath(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(argv0) : self.string();
}

hexaflip::GameSceneSettings GameSettings(const hexaflip::CommandLineOptions& options) {
    hexaflip::GameSceneSettings settings;
    settings.GameType = options.gameType;
    settings.TestAutoPlay = options.autoPlay;
    settings.EditMode = options.editMode;
    if (!options.moreGamesUrl.empty())
        settings.MoreGamesUrl = options.moreGamesUrl;
    if (options.level) {
        settings.Opening = hexaflip::Opening::Level;
        settings.Level = *options.level;
    } else if (options.twoPlayers) {
        settings.Opening = hexaflip::Opening::TwoPlayers;
    }
    return settings;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace hexaflip;
    CommandLineOptions options;
    try {
        options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const CommandLineError& error) {
        std::cerr << "hexaflip: " << error.what() << "\nTry 'hexaflip --help'.\n";
        return 2;
    }
    if (options.help) {
        std::cout << CommandLineUsage();
        return 0;
    }
    if (options.version) {
        std::cout << "hexaflip " << GameVersion() << "\n";
        return 0;
    }
    // The whole script is read first: a wrong line stops the run before the game does anything.
    std::vector<ScriptCommand> script;
    if (!options.scriptPath.empty()) {
        try {
            script = LoadScript(options.scriptPath, IsSdlKeyName);
        } catch (const ScriptError& error) {
            std::cerr << "hexaflip: " << error.what() << "\n";
            return 2;
        }
    }
    if (!options.assetsDir.empty() && !std::filesystem::is_directory(options.assetsDir)) {
        std::cerr << "hexaflip: --assets: no folder '" << options.assetsDir << "'\n";
        return 2;
    }
    if (!options.dataDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(options.dataDir, error);
        if (!std::filesystem::is_directory(options.dataDir)) {
            std::cerr << "hexaflip: cannot use the data folder '" << options.dataDir << "'\n";
            return 1;
        }
    }

    std::unique_ptr<engine::SdlBackend> backend;
    try {
        if (options.headless) {
            backend =
                engine::SdlBackend::CreateOffscreen(options.windowWidth, options.windowHeight);
        } else {
            engine::WindowOptions window;
            window.width = options.windowWidth;
            window.height = options.windowHeight;
            window.fullscreen = options.fullscreen;
            backend = engine::SdlBackend::OpenWindow(window);
        }
    } catch (const engine::SdlError& error) {
        std::cerr << "hexaflip: " << error.what() << "\n";
        return 1;
    }

    engine::EngineSettings settings;
    settings.dataDir = options.dataDir;
    settings.assetsDir = options.assetsDir;
    settings.executablePath = ExecutablePath(argv[0]);
    settings.developmentBuild = IsDevelopmentBuild();
    engine::Engine engine(*backend, settings);
    // Before the first scene, so that the managers find them when they start.
    InstallLocalServices(
        {.Ads = !options.noAds, .Store = !options.noStore, .GameService = !options.noGameService});
    RegisterStartupScene(engine);
    RegisterGameScene(engine, GameSettings(options));  // after the start-up scene's placeholder
    engine.LoadSceneNow(STARTUP_SCENE);
    if (options.minutesPerHeart && GameManager::instance != nullptr)
        GameManager::instance->MinutesToGetNewHeart = *options.minutesPerHeart;
    if (options.headless && options.quitOnGameOver) {
        const int status = PlayHeadlessGame(engine, std::cout, std::cerr);
        // The orderly quit, which saves the record as closing the window would.
        backend->RequestQuit();
        engine.Frame(0);
        return status;
    }
    if (!options.scriptPath.empty())
        return RunScriptLoop(engine, *backend, options.scriptPath, script);
    return RunGameLoop(engine, *backend, options);
}
