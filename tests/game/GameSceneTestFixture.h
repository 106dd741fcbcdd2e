#pragma once

// The game scene on the headless engine, with a game manager that holds a fresh record and the
// campaign's plain level texts, as the start-up scene would have left them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "play/BoardManager.h"
#include "play/CellController.h"
#include "scenes/GameScene.h"
#include "screens/GamePlayManager.h"
#include "session/GameManager.h"

namespace gametest {

// Engine settings that find the assets the build made (the real font, the thumbnails).
inline engine::EngineSettings BuiltAssets() {
    engine::EngineSettings settings;
    settings.assetsDir = std::string(HEXAFLIP_BINARY_DIR) + "/assets";
    return settings;
}

class GameSceneTest : public ::testing::Test {
  protected:
    static constexpr float FRAME = 1.0f / 60;

    engine::HeadlessBackend backend{1080, 1920};
    engine::Engine engine;
    hexaflip::GameManager* gameManager = MakeGameManager();

    // `settings`, for example, to find the built assets.
    explicit GameSceneTest(engine::EngineSettings settings = {})
        : engine(backend, std::move(settings)) {
        engine::Time::Reset();
    }
    ~GameSceneTest() override { engine::Time::Reset(); }

    hexaflip::GameState& Record() { return *gameManager->GameState; }

    // Registers the scene with these settings, loads it and runs its first frame.
    void OpenScene(hexaflip::GameSceneSettings settings) {
        hexaflip::RegisterGameScene(engine, settings);
        engine.LoadSceneNow(hexaflip::GAME_SCENE);
        RunFrames(1);
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(FRAME);
    }

    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / FRAME + 0.5f)); }

    static hexaflip::GamePlayManager& Play() { return *hexaflip::GamePlayManager::instance; }

    // The end of the game in play, as the board brings it about: settled in the record, then
    // shown. The counts are the board's own.
    static hexaflip::GameResult EndGame(hexaflip::WinType winner) {
        const hexaflip::GameRules* rules = hexaflip::BoardManager::instance->Rules();
        hexaflip::GameResult result;
        result.Winner = winner;
        if (rules)
            result.Counts = rules->Counts();
        hexaflip::GameManager::RecordResult(result, rules ? rules->Setup() : hexaflip::GameSetup{});
        Play().ShowWinner(result);
        return result;
    }
    static hexaflip::BoardManager& Board() { return *hexaflip::BoardManager::instance; }

  private:
    // Disabled, so that it never runs its start-up sequence: the record and levels are set here.
    static hexaflip::GameManager* MakeGameManager() {
        auto* object = engine::GameObject::Create("GameManager");
        auto* manager = object->AddComponent<hexaflip::GameManager>();
        manager->enabled = false;
        manager->GameState.emplace();
        for (int level = 1; level <= 10; ++level) {
            char name[32];
            std::snprintf(name, sizeof name, "level%03d.txt", level);
            std::ifstream file(std::filesystem::path(HEXAFLIP_SOURCE_DIR) / "assets" / "levels" /
                               name);
            std::stringstream text;
            text << file.rdbuf();
            manager->Levels.push_back(text.str());
        }
        return manager;
    }
};

}  // namespace gametest
