#pragma once

// A headless game scene for the board: a game manager with a fresh record, the game play
// manager with its labels, a camera, and the board with a cell template whose pictures are
// children of the cell. Boards are given as grids and played as campaign levels.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "board/CellGrid.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "levels/BoardExport.h"
#include "platform/GameServiceReports.h"
#include "play/BoardManager.h"
#include "play/CellController.h"
#include "play/DestroySplatter.h"
#include "progress/OleDate.h"
#include "screens/GamePlayManager.h"
#include "session/GameManager.h"

namespace gametest {

using hexaflip::CellType;

// Keeps what the rules report to the game service.
class RecordingReports : public hexaflip::GameServiceReports {
  public:
    std::vector<std::string> achievements;
    std::vector<int64_t> leaderboardScores;

    void UnlockAchievement(std::string_view id) override { achievements.emplace_back(id); }
    void IncrementAchievement(std::string_view, int) override {}
    void AddScoreToLeaderboard(std::string_view, int64_t score) override {
        leaderboardScores.push_back(score);
    }
    bool Unlocked(std::string_view id) const {
        for (const std::string& a : achievements) {
            if (a == id)
                return true;
        }
        return false;
    }
};

struct Piece {
    int x;
    int y;
    CellType type;
};

// A board keeping the parity rule: blockers where x + y is odd, the pieces given, empty cells
// elsewhere.
inline hexaflip::CellGrid MakeGrid(int sizeX, int sizeY, std::initializer_list<Piece> pieces) {
    hexaflip::CellGrid grid(sizeX, sizeY);
    for (int x = 0; x < sizeX; ++x) {
        for (int y = 0; y < sizeY; ++y)
            grid.Set(x, y, (x + y) % 2 == 0 ? CellType::Empty : CellType::Blocker);
    }
    for (const Piece& piece : pieces)
        grid.Set(piece.x, piece.y, piece.type);
    return grid;
}

// A square picture half a unit wide.
inline engine::Sprite Picture() {
    engine::Image image{50, 50, std::vector<uint8_t>(50 * 50 * 4, 255)};
    return engine::Sprite::FromImage(image, 100);
}

inline engine::SpriteRenderer* AddPicture(engine::GameObject* cell, const char* name,
                                          bool shown = false) {
    auto* object = engine::GameObject::Create(name, cell->transform);
    object->transform->localPosition = {0, 0, -0.005f};
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = Picture();
    renderer->SetShown(shown);
    return renderer;
}

inline engine::GameObject* MakeSplatter() {
    auto* splatter = engine::GameObject::Create("Splatter");
    splatter->AddComponent<hexaflip::DestroySplatter>();
    return splatter;
}

// The cell template of the tests: every picture on a child object of its own.
inline engine::GameObject* MakeTile() {
    auto* tile = engine::GameObject::Create("Tile");
    auto* cell = tile->AddComponent<hexaflip::CellController>();
    cell->DefaultArea = AddPicture(tile, "DefaultArea", true);
    cell->Player1 = AddPicture(tile, "Player1");
    cell->Player2 = AddPicture(tile, "Player2");
    cell->Player1Burst = AddPicture(tile, "Player1Burst");
    cell->Player2Burst = AddPicture(tile, "Player2Burst");
    cell->Blocker = AddPicture(tile, "Blocker");
    cell->JumpArea = AddPicture(tile, "JumpArea");
    cell->CloneArea = AddPicture(tile, "CloneArea");
    cell->SelectedArea = AddPicture(tile, "SelectedArea");
    cell->Player1LastMove = AddPicture(tile, "Player1LastMove");
    cell->Player2LastMove = AddPicture(tile, "Player2LastMove");
    cell->Player1Splatter = [] { return MakeSplatter(); };
    cell->Player2Splatter = [] { return MakeSplatter(); };
    return tile;
}

class BoardTest : public ::testing::Test {
  protected:
    static constexpr float FRAME = 1.0f / 60;

    hexaflip::ScopedOleClock clock{hexaflip::OleDate::FromLocal(2026, 3, 14, 12, 0, 0)};
    engine::HeadlessBackend backend{1080, 1920};
    engine::Engine engine{backend};
    RecordingReports reports;
    hexaflip::ScopedGameServiceReports scopedReports{reports};

    hexaflip::GameManager* gameManager = nullptr;
    hexaflip::GamePlayManager* game = nullptr;
    hexaflip::BoardManager* board = nullptr;
    engine::Camera* camera = nullptr;
    engine::GameObject* boardRoot = nullptr;
    int bossAnimPlays = 0;

    BoardTest() {
        // The record and the levels are given here, not loaded: no Start for the manager.
        auto* managerObject = engine::GameObject::Create("GameManager");
        gameManager = managerObject->AddComponent<hexaflip::GameManager>();
        gameManager->enabled = false;
        gameManager->GameState.emplace();

        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->transform->localPosition = {0, 0, -10};
        camera = cameraObject->AddComponent<engine::Camera>();

        engine.BeginBuild();
        auto* gameObject = engine::GameObject::Create("GamePlay");
        game = gameObject->AddComponent<hexaflip::GamePlayManager>();
        game->Hud.Player1Score = AddLabel("Player1Score");
        game->Hud.Player2Score = AddLabel("Player2Score");
        game->Hud.Player1Name = AddLabel("Player1Name");
        game->Hud.Player2Name = AddLabel("Player2Name");
        game->Hud.LevelNumber = AddLabel("LevelNumber");
        game->Hud.ScoreNumber = AddLabel("ScoreNumber");
        game->Hud.FlashTextObject = engine::GameObject::Create("FlashText");
        game->Hud.BossLevelObject = engine::GameObject::Create("Boss");
        game->Hud.LevelScoreAndHearts = engine::GameObject::Create("LevelScoreAndHearts");
        game->StartPanel = AddPanel("StartPanel");
        game->DialogOutOfLives = AddPanel("DialogOutOfLives");
        game->DialogGameOver = AddPanel("DialogGameOver");
        game->GameCamera = camera;
        auto* animatorObject = engine::GameObject::Create("BossAnim");
        game->Hud.BossAnim = animatorObject->AddComponent<engine::Animator>();
        game->Hud.BossAnim->states[0] = [this](engine::Animator&) -> engine::Sequence {
            ++bossAnimPlays;
            co_return;
        };

        boardRoot = engine::GameObject::Create("Board");
        game->GameBoard = boardRoot->transform;
        auto* boardObject = engine::GameObject::Create("BoardManager");
        board = boardObject->AddComponent<hexaflip::BoardManager>();
        board->Board = boardRoot->transform;
        board->TileTemplate = [] { return MakeTile(); };
        engine.EndBuild();
    }

    hexaflip::GameState& State() { return *gameManager->GameState; }

    static engine::GameObject* AddPanel(const char* name) {
        auto* panel = engine::GameObject::Create(name);
        panel->AddComponent<engine::ui::RectTransform>();
        return panel;
    }

    engine::ui::Label* AddLabel(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::ui::Label>();
    }

    // The level text of a grid, with the optional header lines.
    static std::string LevelText(const hexaflip::CellGrid& grid, int aiLevel = -1,
                                 bool boss = false) {
        std::string text = hexaflip::ExportLevelText(grid);
        if (aiLevel >= 0)
            text += "#AI " + std::to_string(aiLevel) + "\n";
        if (boss)
            text += "#Boss\n";
        return text;
    }

    // Plays the grid as campaign level `level` (a single-player game), as the level select
    // starts it.
    void PlayLevel(const hexaflip::CellGrid& grid, int aiLevel = -1, bool boss = false,
                   int level = 1) {
        gameManager->Levels.assign(level, LevelText(MakeGrid(1, 1, {})));
        gameManager->Levels[level - 1] = LevelText(grid, aiLevel, boss);
        game->LoadLevel(level);
    }
    // The same grid for two people on one device: nobody moves for the second side.
    void PlayLevelForTwo(const hexaflip::CellGrid& grid) {
        PlayLevel(grid);
        ASSERT_TRUE(board->CreateBoard(hexaflip::GameType::Classic, 1, true));
    }

    void PlayTwoPlayers() { game->StartTwoPlayerGame(); }

    hexaflip::CellController* Cell(int x, int y) const { return board->GetBoard().At(x, y); }
    CellType At(int x, int y) const { return Cell(x, y)->CellType; }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(FRAME);
    }
    // Runs frames until `done` holds, at most `maxFrames`; true when it held.
    template <class Done>
    bool RunUntil(Done done, int maxFrames = 60 * 120) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            engine.Frame(FRAME);
        return done();
    }
    bool RunToGameOver() {
        return RunUntil([this] { return board->Turn() == hexaflip::PlayerTurn::GameOver; });
    }
    // Frames of 1/60 s for this many seconds of game time at the current time scale.
    void Advance(float seconds) {
        RunFrames(static_cast<int>(std::lround(seconds / (FRAME * engine::Time::timeScale))));
    }

    int Count(CellType type) const {
        const hexaflip::CellGrid types = board->CellTypes();
        int count = 0;
        for (int x = 0; x < types.SizeX(); ++x) {
            for (int y = 0; y < types.SizeY(); ++y)
                count += types.At(x, y) == type ? 1 : 0;
        }
        return count;
    }

    std::string Score1() const { return game->Hud.Player1Score->text; }
    std::string Score2() const { return game->Hud.Player2Score->text; }
};

}  // namespace gametest
