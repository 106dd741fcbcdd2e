#pragma once

// The game scene "Game": the board, its cells and camera, the labels and hearts of play, the
// no-more-moves flash, the boss decoration, the panels of the screen, the sound manager, and
// the game it opens with.

#include <string>

#include "board/Vocabulary.h"
#include "scenes/GameOpening.h"

namespace engine {
class Engine;
}

namespace hexaflip {

inline constexpr const char* GAME_SCENE = "Game";
// Stands in until the publisher's store page is configured.
inline constexpr const char* DEFAULT_MORE_GAMES_URL = "https://www.hexaflip.example/more-games";

// The scene settings of the layout, and the game it opens with.
struct GameSceneSettings {
    hexaflip::GameType GameType = hexaflip::GameType::Classic;
    bool TestAutoPlay = false;
    bool EditMode = false;
    hexaflip::Opening Opening = hexaflip::Opening::StartScreen;
    int Level = 1;  // for Opening::Level
    // The store page of the publisher's other games, opened by More games.
    std::string MoreGamesUrl = DEFAULT_MORE_GAMES_URL;
};

// Builds the scene's objects in the current engine.
void BuildGameScene(const GameSceneSettings& settings);

// Registers "Game". The requested opening plays on the first load only; a later load (the
// return to the main menu) opens on the start screen.
void RegisterGameScene(engine::Engine& engine, const GameSceneSettings& settings);

}  // namespace hexaflip
