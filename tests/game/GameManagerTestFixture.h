/*
 * Each test gets its own folder, pinned clock and backend, but no engine until MakeEngine or
 * StartApplication runs, so a test can first replace or remove the level resource.
 * StartApplication then loads the start-up scene, and time passes only through RunFrames and
 * RunSeconds. Manager gives the live state, while StoredRecord reads what has reached the disk.
 */
#pragma once

// A headless engine with a temporary data folder and asset folder, a start-up scene that holds
// the game manager and an empty "Game" scene, on a pinned OLE clock.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TemporaryFolder.h"
#include "engine/Engine.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "levels/BoardExport.h"
#include "progress/LevelResource.h"
#include "progress/OleDate.h"
#include "progress/SaveFile.h"
#include "session/GameManager.h"

namespace gametest {

namespace fs = std::filesystem;

class GameManagerTest : public ::testing::Test {
  public:
    static constexpr float FRAME = 1.0f / 60;
    // 9 x 17 boards of two pieces each, their cells with x + y odd blockers.
    static std::string TwoPieceLevel(int aiLevel, int x1, int y1, int x2, int y2) {
        // Both pieces need coordinates with an even sum, such as (4, 12), because they are set
        // after the blockers and would otherwise replace one.
        hexaflip::CellGrid grid(9, 17);
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 17; ++y) {
                if ((x + y) % 2 != 0)
                    grid.Set(x, y, hexaflip::CellType::Blocker);
            }
        }
        grid.Set(x1, y1, hexaflip::CellType::Player1);
        grid.Set(x2, y2, hexaflip::CellType::Player2);
        return hexaflip::ExportLevelText(grid) + "#AI " + std::to_string(aiLevel) + "\n";
    }
    static inline const std::vector<std::string> LEVEL_TEXTS = {
        TwoPieceLevel(0, 4, 4, 4, 12),
        TwoPieceLevel(4, 2, 2, 6, 14),
    };

    // Declaration order matters: the paths below are built from this folder, and the engine,
    // declared after the backend it is given, is destroyed before backend and folder.
    TemporaryFolder folder;
    const fs::path dataDir = folder.path() / "data";
    const fs::path assetsDir = folder.path() / "assets";
    const fs::path saveFilePath = dataDir / "userData" / "data0.dat";
    hexaflip::ScopedOleClock clock{hexaflip::OleDate::FromLocal(2026, 3, 14, 12, 0, 0)};
    engine::HeadlessBackend backend{1080, 1920};
    std::optional<engine::Engine> engine;
    // What the start-up scene builds beside its manager; tests may add to it.
    std::function<void()> extraStartupObjects;
    // Looked up when the scene loads, so it may be set after MakeEngine but must be set before the
    // load.
    std::function<void()> gameSceneObjects;

    GameManagerTest() {
        fs::create_directories(dataDir);
        WriteLevelResource(hexaflip::BuildLevelResource(LEVEL_TEXTS));
    }

    // Replaces the whole file; the temporary stream is closed at the end of the statement, so the
    // text is on disk on return.
    void WriteLevelResource(const std::string& text) {
        fs::create_directories(assetsDir / "Boards");
        std::ofstream(assetsDir / "Boards" / "Levels.txt", std::ios::binary) << text;
    }

    void RemoveLevelResource() { fs::remove(assetsDir / "Boards" / "Levels.txt"); }

    // A second call destroys the old engine and builds a new one on the same folders, so saved
    // data carries over.
    void MakeEngine() {
        engine::EngineSettings settings;
        settings.dataDir = dataDir.string();
        settings.assetsDir = assetsDir.string();
        engine.emplace(backend, settings);
        engine->RegisterScene("Startup", [this] {
            engine::GameObject::Create("GameManager")->AddComponent<hexaflip::GameManager>();
            if (extraStartupObjects)
                extraStartupObjects();
        });
        engine->RegisterScene("Game", [this] {
            engine::GameObject::Create("Game Marker");
            if (gameSceneObjects)
                gameSceneObjects();
        });
    }

    // Opens the start-up scene; its manager starts in the first frame.
    void StartApplication() {
        MakeEngine();
        engine->LoadSceneNow("Startup");
    }

    void RunFrames(int count, float dt = FRAME) {
        for (int i = 0; i < count; ++i)
            engine->Frame(dt);
    }

    // The half rounds to the nearest frame: FRAME as a float is slightly above 1/60, so one second
    // divides to 59.99999 and would truncate to 59 frames instead of 60.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds / FRAME + 0.5)); }

    // Only queues the event; no frame runs here.
    void Send(engine::InputEventType type, int key = 0) {
        engine::InputEvent event{type};
        event.key = key;
        backend.QueueEvent(event);
    }

    // Dereferences the static pointer, so a manager must exist first.
    static hexaflip::GameManager& Manager() { return *hexaflip::GameManager::instance; }

    hexaflip::GameState StoredRecord() const {
        return hexaflip::SaveFile::LoadFile(saveFilePath.string(),
                                            hexaflip::SaveFile::LoadMode::ReadOnly)
            .state;
    }
};

}  // namespace gametest
