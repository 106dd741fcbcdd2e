#pragma once

// The pause dialog over the board: Resume, Restart, Give up, Help and the two switches.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hexaflip {

namespace kit {
struct Kit;
}

engine::GameObject* BuildPauseDialog(const kit::Kit& kit, engine::Transform* canvas);

}  // namespace hexaflip
