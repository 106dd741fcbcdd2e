#pragma once

// Shown when a single-player game is to start with no heart left: the time to the next heart,
// a rewarded video for two hearts, the refill purchase, and a way back.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hexaflip {

namespace kit {
struct Kit;
}

engine::GameObject* BuildOutOfLivesDialog(const kit::Kit& kit, engine::Transform* canvas);

}  // namespace hexaflip
