// hexaflip: the game. Opens a window (or draws offscreen), builds the start-up scene and runs
// frames until the player closes the window or the program is told to stop.

#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/CommandLine.h"
#include "app/GameLoop.h"
#include "engine/Engine.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "progress/BuildSettings.h"
#include "scenes/StartupScene.h"

namespace {

std::string ExecutablePath(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(argv0) : self.string();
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
    RegisterStartupScene(engine);
    engine.LoadSceneNow(STARTUP_SCENE);
    return RunGameLoop(engine, *backend, options);
}
