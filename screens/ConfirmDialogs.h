#pragma once

// The two questions that cost a heart: restarting a started game and giving it up. Each says
// so plainly; confirming spends the heart, the other control goes back to the game.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hexaflip {

namespace kit {
struct Kit;
}

engine::GameObject* BuildRestartDialog(const kit::Kit& kit, engine::Transform* canvas);
// Two players restarting a game under way: the board is lost, no heart is spent.
engine::GameObject* BuildTwoPlayerRestartDialog(const kit::Kit& kit, engine::Transform* canvas);
engine::GameObject* BuildGiveUpDialog(const kit::Kit& kit, engine::Transform* canvas);

}  // namespace hexaflip
