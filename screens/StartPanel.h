#pragma once

// The start screen: the game's title, Play (the current level), Levels, Two players, Help,
// Achievements, Leaderboard, More games, the music and sound switches and the hearts with the
// time to the next heart. A notice says so when a heart was taken for a game left unfinished.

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
    engine::ui::Label* PlayLabel = nullptr;
    engine::GameObject* Notice = nullptr;

    void Update() override;
};

// Builds the start panel, inactive, under the canvas. Its controls call the game play manager.
engine::ui::Panel* BuildStartPanel(const kit::Kit& kit, engine::Transform* canvas);

}  // namespace hexaflip
