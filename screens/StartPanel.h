#pragma once

// The start screen: the game's title, Play (the current level), Levels, Two players, Help,
// Achievements, Leaderboard, Settings, More games, the music and sound switches and the hearts
// with the time to the next heart. A notice says so when a heart was taken for a game left
// unfinished.

#include <vector>

#include "engine/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Transform;
class GameObject;
namespace ui {
class Label;
}
}  // namespace engine

namespace hexaflip {

namespace kit {
struct Kit;
}

// Keeps the play control's level and the notice current while the screen is open.
class StartScreen : public engine::Component {
  public:
    static constexpr float ROUND_SPACING = 204;

    engine::ui::Label* PlayLabel = nullptr;
    engine::GameObject* Notice = nullptr;
    // The row of round controls, each with its caption; More games among them.
    struct RoundControl {
        engine::ui::RectTransform* button = nullptr;
        engine::ui::RectTransform* caption = nullptr;
    };
    std::vector<RoundControl> Rounds;
    RoundControl MoreGames;

    // Without a configured address there is nowhere for More games to go: the control is left
    // out and the others close up.
    void Start() override;
    void Update() override;
};

// Builds the start panel, inactive, under the canvas. Its controls call the game play manager.
engine::ui::Panel* BuildStartPanel(const kit::Kit& kit, engine::Transform* canvas);

}  // namespace hexaflip
