#pragma once

// The level select screen (LevelPanel): the title, the back control, the three page
// containers in a scroll area that a drag moves, the arrows and the page number. Its
// LevelController builds the pages when the screen is first shown.

namespace engine {
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace hexaflip {

namespace kit {
struct Kit;
}

engine::ui::RectTransform* BuildLevelSelect(const kit::Kit& kit, engine::Transform* canvas);

}  // namespace hexaflip
