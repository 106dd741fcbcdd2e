#pragma once

// The header of the board screen: both sides' names and counts (the side to move stands out,
// the computer's thinking shows), the level, the total score and the heart slots, the music and
// sound switches, the pause control, the boss decoration, the no-more-moves message on its
// backdrop, the victory shower, the boss level's introduction, the edit mode's level number,
// and the level's hint.

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "kit/Kit.h"
#include "scenes/GameArt.h"
#include "scenes/GameScene.h"
#include "screens/Celebration.h"

namespace hexaflip {

struct PlayHud {
    engine::ui::Label* player1Name = nullptr;
    engine::ui::Label* player2Name = nullptr;
    engine::ui::Label* player1Score = nullptr;
    engine::ui::Label* player2Score = nullptr;
    engine::GameObject* levelScoreAndHearts = nullptr;
    engine::ui::Label* levelNumber = nullptr;
    engine::ui::Label* levelTitle = nullptr;
    engine::ui::Label* scoreNumber = nullptr;
    engine::GameObject* flashText = nullptr;
    engine::ui::Label* noMoreMovesStuck = nullptr;
    engine::ui::Label* noMoreMovesPlaysOn = nullptr;
    engine::GameObject* bossLevelObject = nullptr;
    engine::Animator* bossAnim = nullptr;
    engine::ui::Label* editModeLevelNumber = nullptr;
    Celebration* celebration = nullptr;
    engine::GameObject* bossIntro = nullptr;
    engine::ui::Label* bossIntroTitle = nullptr;
    engine::GameObject* levelHint = nullptr;
    engine::ui::Label* levelHintLines[2] = {nullptr, nullptr};
};

// `header` holds what the board stays below; `canvas` what may lie over the board.
PlayHud BuildPlayHud(const kit::Kit& kit, engine::Transform* header, engine::Transform* canvas,
                     const UiSprites& sprites, const GameSceneSettings& settings);

}  // namespace hexaflip
