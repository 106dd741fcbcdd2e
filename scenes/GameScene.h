#pragma once

// The game scene "Game": the board, its cells and camera, the labels and hearts of play, the
// no-more-moves flash, the boss decoration, the panels of the screen, the sound manager, and
// the game it opens with.

#include <string>

#include "board/Vocabulary.h"
#include "scenes/GameOpening.h"
#include "session/SceneNames.h"

namespace engine {
class SpriteRenderer;
class Camera;
class Engine;
class Transform;
}  // namespace engine

namespace hexaflip {

class BoardManager;

// Stands in until the publisher's store page is configured.
// No address of other games unless one is configured: More games is then left out.
inline constexpr const char* DEFAULT_MORE_GAMES_URL = "";

// The scene settings of the layout, and the game it opens with.
struct GameSceneSettings {
    hexaflip::GameType GameType = hexaflip::GameType::Classic;
    bool TestAutoPlay = false;
    bool EditMode = false;
    hexaflip::Opening Opening = hexaflip::Opening::StartScreen;
    int Level = 1;  // for Opening::Level
    // The store page of the publisher's other games, opened by More games.
    std::string MoreGamesUrl = DEFAULT_MORE_GAMES_URL;
    // Where the editor saves its levels; empty: the "Boards" folder in the data folder.
    std::string ExportFolder;
    // The command line chose the window (`--window`, `--fullscreen`): the saved full-screen
    // setting leaves it so.
    bool WindowGiven = false;
};

// What the game scene and the editor share: the sound manager, the camera with the honeycomb
// behind the board, the header canvas the board stays below, and the board with its manager.
struct BoardStage {
    engine::Camera* Camera = nullptr;
    engine::Transform* Header = nullptr;
    engine::Transform* BoardRoot = nullptr;
    engine::SpriteRenderer* Backdrop = nullptr;
    BoardManager* Board = nullptr;
};
BoardStage BuildBoardStage();

// Builds the scene's objects in the current engine.
void BuildGameScene(const GameSceneSettings& settings);

// Registers "Game"; with EditMode in a development build it opens the editor instead. The
// requested opening plays on the first load only; a later load (the return to the main menu)
// opens on the start screen.
void RegisterGameScene(engine::Engine& engine, const GameSceneSettings& settings);

}  // namespace hexaflip
