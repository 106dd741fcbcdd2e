// hexaflip: the game. Opens a window (or draws offscreen), builds the start-up scene and runs
// frames until the player closes the window or the program is told to stop.

#include <SDL.h>

#include <filesystem>
#include <future>
#include <iostream>
#include <optional>
#include <system_error>

#include "app/CommandLine.h"
#include "app/FailureGuard.h"
#include "app/GameLoop.h"
#include "app/HeadlessPlay.h"
#include "app/MemoryReturn.h"
#include "app/Script.h"
#include "app/ScriptLoop.h"
#include "app/WindowSettings.h"
#include "art/GameIcon.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Worker.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/platform/sdl/SdlWindowIcon.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/BrowserFrames.h"
#endif
#include "progress/BuildSettings.h"
#include "progress/DataFolderLock.h"
#include "progress/DataFolderMove.h"
#include "progress/LevelResource.h"
#include "scenes/GameScene.h"
#include "scenes/StartupScene.h"
#include "services/desktop/LocalServices.h"
#include "session/GameManager.h"
#include "session/LanguageChoice.h"
#include "text/Translation.h"

namespace {

// The window manager scales it to the sizes it shows.
constexpr int WINDOW_ICON_SIZE = 128;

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
    settings.ExportFolder = options.exportDir;
    settings.WindowGiven = options.windowGiven || options.fullscreen;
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

// The number of levels of the campaign resource, or none when it cannot be read (the start-up
// scene then says the data is damaged).
std::optional<size_t> CampaignLevelCount() {
    const auto resource = engine::Resources::LoadText(hexaflip::GameManager::LEVEL_RESOURCE);
    if (!resource)
        return std::nullopt;
    try {
        return hexaflip::ReadLevelResource(*resource).size();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A message box over the window, for a player who started the game without a terminal. It
// waits for the player's OK.
void ShowStartFailure(engine::SdlBackend& backend, const std::string& message) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, hexaflip::text::Tr("Hexaflip cannot start"),
                                 message.c_str(), backend.Window()) != 0)
        std::cerr << "hexaflip: "
                  << hexaflip::text::Fill(hexaflip::text::Tr("no message box: {1}"),
                                          {SDL_GetError()})
                  << "\n";
}

// The quit's save failed: the window stays a few seconds more with the notice over the game.
void KeepNoticeUp(engine::Engine& engine, engine::SdlBackend& backend) {
    constexpr float NOTICE_SECONDS = 4;
    constexpr float FRAME_SECONDS = 1.0f / 60;
    for (float shown = 0; shown < NOTICE_SECONDS; shown += FRAME_SECONDS) {
        if (!backend.IsOffscreen())
            SDL_Delay(static_cast<Uint32>(FRAME_SECONDS * 1000));
        engine.Frame(FRAME_SECONDS);
    }
}

// The data of earlier versions, in the doubled folder inside today's, moves in on the first
// start; a game of such a version still running there keeps it until the next start.
void MoveOldDataFolderOnce(const std::string& dataFolder) {
    const std::string old = dataFolder + "/" + engine::SdlBackend::OLD_DATA_SUBFOLDER;
    std::error_code error;
    if (!std::filesystem::is_directory(old, error))
        return;
    {
        hexaflip::DataFolderLock oldLock(old);
        if (oldLock.outcome() != hexaflip::DataFolderLock::Outcome::Acquired)
            return;
    }
    std::filesystem::remove(old + "/" + hexaflip::DataFolderLock::FILE_NAME, error);
    for (const std::string& kept : hexaflip::MoveOldDataFolder(old, dataFolder))
        std::cerr << "hexaflip: "
                  << hexaflip::text::Fill(
                         hexaflip::text::Tr(
                             "kept '{1}': the data folder has one of that name already"),
                         {old + "/" + kept})
                  << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace hexaflip;
    ReturnLargeBlocksToTheSystem();
    // The command line's own messages speak the system's language, or the one --language names.
    const std::string executable = ExecutablePath(argv[0]);
    const std::vector<std::string> systemLocales = engine::SdlBackend::SystemLocales();
    LanguageChoice::ApplyForTerminal(engine::FindAssetsFolder(executable), systemLocales);
    CommandLineOptions options;
    try {
        options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const CommandLineError& error) {
        std::cerr << "hexaflip: " << error.what() << "\n"
                  << text::Tr("Try 'hexaflip --help'.") << "\n";
        return 2;
    }
    LanguageChoice::CommandLine = options.language;
    LanguageChoice::ApplyForTerminal(
        options.assetsDir.empty() ? engine::FindAssetsFolder(executable) : options.assetsDir,
        systemLocales);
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
        std::cerr << "hexaflip: "
                  << text::Fill(text::Tr("--assets: no folder '{1}'"), {options.assetsDir}) << "\n";
        return 2;
    }
    if (!options.dataDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(options.dataDir, error);
        if (!std::filesystem::is_directory(options.dataDir)) {
            std::cerr << "hexaflip: "
                      << text::Fill(text::Tr("cannot use the data folder '{1}'"), {options.dataDir})
                      << "\n";
            return 1;
        }
    }

    const std::string dataFolder =
        options.dataDir.empty() ? engine::SdlBackend::UserDataFolder() : options.dataDir;
    std::unique_ptr<engine::SdlBackend> backend;
    try {
        if (options.headless) {
            backend =
                engine::SdlBackend::CreateOffscreen(options.windowWidth, options.windowHeight);
        } else {
            engine::WindowOptions window;
            if (!dataFolder.empty())
                window.remembered = LoadWindowSettings(dataFolder);
            if (options.windowGiven) {
                window.width = options.windowWidth;
                window.height = options.windowHeight;
            }
            window.fullscreen = options.fullscreen;
            window.renderer = options.renderer == "gpu"        ? engine::RendererChoice::Gpu
                              : options.renderer == "software" ? engine::RendererChoice::Software
                                                               : engine::RendererChoice::Auto;
            // Drawn while SDL opens the window.
            std::future<engine::Image> icon =
                engine::OnWorker([] { return GameIcon(WINDOW_ICON_SIZE); });
            window.drawingChosen = [](const std::string& line) {
                std::cerr << "hexaflip: " << line << "\n";
            };
            backend = engine::SdlBackend::OpenWindow(window);
            engine::SetWindowIcon(backend->Window(), icon.get());
        }
    } catch (const engine::NoDisplayError&) {
        std::cerr << "hexaflip: "
                  << text::Tr(
                         "no display to open a window on (is DISPLAY set?); --headless "
                         "plays without one")
                  << "\n";
        return 1;
    } catch (const engine::SdlError& error) {
        std::cerr << "hexaflip: " << error.what() << "\n";
        return 1;
    }
    // Without a font every text of the game would be missing.
    if (backend->FontFile().empty()) {
        std::cerr << "hexaflip: "
                  << text::Tr(
                         "no font found (the game uses DejaVu Sans, from the package "
                         "fonts-dejavu-core)")
                  << "\n";
        return 1;
    }

    engine::EngineSettings settings;
    settings.dataDir = options.dataDir;
    settings.assetsDir = options.assetsDir;
    settings.executablePath = executable;
    settings.developmentBuild = IsDevelopmentBuild();
    engine::Engine engine(*backend, settings);
    // The messages below speak the command line's or the system's language; the game scene
    // applies the player's choice once the record is loaded.
    LanguageChoice::Apply(nullptr);
    if (!options.headless && !backend->Audio().Available())
        std::cerr << "hexaflip: " << text::Tr("no sound device; playing without sound") << "\n";
    // One running game per data folder, so that one process alone writes its save file. Held
    // until the program ends.
    std::optional<DataFolderLock> lock;
    if (!dataFolder.empty()) {
        lock.emplace(dataFolder);
        if (lock->outcome() == DataFolderLock::Outcome::HeldByAnother) {
            std::cerr << "hexaflip: "
                      << text::Fill(text::Tr("another hexaflip is running with the data folder "
                                             "'{1}'; close it first, or give this one --data-dir "
                                             "DIR"),
                                    {dataFolder})
                      << "\n";
            if (!options.headless) {
                ShowStartFailure(
                    *backend,
                    text::Fill(text::Tr("Hexaflip is already running with the data folder\n{1}\n\n"
                                        "Close it first, or start this one with --data-dir DIR."),
                               {dataFolder}));
            }
            return 1;
        }
        // Without the lock a second game could play on the same folder and overwrite this
        // one's progress, so there is no playing on as if it were held.
        if (lock->outcome() == DataFolderLock::Outcome::Unavailable) {
            std::cerr << "hexaflip: "
                      << text::Fill(text::Tr("cannot lock the data folder '{1}' ({2}); fix or "
                                             "remove that file, or give --data-dir DIR"),
                                    {dataFolder, lock->reason()})
                      << "\n";
            if (!options.headless) {
                ShowStartFailure(
                    *backend,
                    text::Fill(text::Tr("The data folder\n{1}\ncannot be locked:\n{2}\n\nWithout "
                                        "the lock another copy of the game could overwrite\nyour "
                                        "progress. Fix or remove that file, or start\nthe game "
                                        "with --data-dir DIR."),
                               {dataFolder, lock->reason()}));
            }
            return 1;
        }
        if (options.dataDir.empty())
            MoveOldDataFolderOnce(dataFolder);
    }
    // Only a level asked for needs the campaign read here: the start-up scene reads it anyway.
    if (const auto levelCount = options.level ? CampaignLevelCount() : std::nullopt) {
        try {
            CheckLevelOption(options, *levelCount);
        } catch (const CommandLineError& error) {
            std::cerr << "hexaflip: " << error.what() << "\n"
                      << text::Tr("Try 'hexaflip --help'.") << "\n";
            return 2;
        }
    }
    // Before the first scene, so that the managers find them when they start.
    InstallLocalServices(
        {.Ads = !options.noAds, .Store = !options.noStore, .GameService = !options.noGameService});
    RegisterStartupScene(engine);
    RegisterGameScene(engine, GameSettings(options));  // after the start-up scene's placeholder
    engine.LoadSceneNow(STARTUP_SCENE);
    if (options.minutesPerHeart && GameManager::instance != nullptr)
        GameManager::instance->MinutesToGetNewHeart = *options.minutesPerHeart;
#ifdef __EMSCRIPTEN__
    // In a browser the page calls the frames; main never returns, so everything above lives on.
    engine::RunBrowserFrames([&](float seconds) {
        const auto frame = [&] {
            engine.Frame(seconds);
            return 0;
        };
        return RunSavingOnFailure(frame, std::cerr) == 0;
    });
#endif
    const int loopStatus = RunSavingOnFailure(
        [&] {
            if (options.headless && options.quitOnGameOver) {
                const int status = PlayHeadlessGame(engine, std::cout, std::cerr);
                // The orderly quit, which saves the record as closing the window would.
                backend->RequestQuit();
                engine.Frame(0);
                return status;
            }
            const int status = options.scriptPath.empty()
                                   ? RunGameLoop(engine, *backend, options)
                                   : RunScriptLoop(engine, *backend, options.scriptPath, script);
            if (const auto placement = backend->Placement(); placement && !dataFolder.empty())
                SaveWindowSettings(dataFolder, *placement);
            return status;
        },
        std::cerr);
    if (options.headless)
        return StatusAfterQuit(loopStatus, nullptr);
    return StatusAfterQuit(loopStatus, [&] { KeepNoticeUp(engine, *backend); });
}
