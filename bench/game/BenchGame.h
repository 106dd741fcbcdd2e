#pragma once

// The game scene for benchmarks: a game manager holding a fresh record and the given level
// texts, as the start-up scene leaves them, and the scene opened on one level.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "scenes/GameScene.h"
#include "session/GameManager.h"

namespace gamebench {

inline std::vector<std::string> CampaignLevels() {
    std::vector<std::string> levels;
    for (int level = 1; level <= 10; ++level) {
        char name[32];
        std::snprintf(name, sizeof name, "level%03d.txt", level);
        std::ifstream file(std::filesystem::path(HEXAFLIP_SOURCE_DIR) / "assets" / "levels" / name);
        std::stringstream text;
        text << file.rdbuf();
        levels.push_back(text.str());
    }
    return levels;
}

// Disabled, so that it never runs its start-up sequence.
inline hexaflip::GameManager* MakeGameManager(std::vector<std::string> levels) {
    auto* object = engine::GameObject::Create("GameManager");
    auto* manager = object->AddComponent<hexaflip::GameManager>();
    manager->enabled = false;
    manager->GameState.emplace();
    manager->Levels = std::move(levels);
    return manager;
}

inline void OpenLevel(engine::Engine& engine, int level, bool autoPlay) {
    hexaflip::GameSceneSettings settings;
    settings.Opening = hexaflip::Opening::Level;
    settings.Level = level;
    settings.TestAutoPlay = autoPlay;
    hexaflip::RegisterGameScene(engine, settings);
    engine.LoadSceneNow(hexaflip::GAME_SCENE);
    engine.Frame(1.0f / 60);
}

}  // namespace gamebench
