#pragma once

// What the local services' panels share: one open panel of a name at a time on their canvas,
// and the closing control at the foot of a card.

#include <functional>
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hexaflip {
namespace kit {
struct Kit;
}

// The open panel of that name on the canvas, or null.
engine::GameObject* FindOpenPanel(engine::Transform& canvas, const std::string& name);
// The canvas's size in canvas units (the reference size without a canvas).
engine::Vector2 CanvasSize(engine::Transform& canvas);
// A "Close" control centred at the foot of `card` that destroys `panel`; Return and Escape
// press it too.
void AddCloseButton(const kit::Kit& look, engine::Transform* card, engine::GameObject* panel);

}  // namespace hexaflip
