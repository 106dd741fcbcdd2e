#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Screen.h"

namespace engine::ui {

float Canvas::scaleFactor() const {
    if (referenceSize.x <= 0 || referenceSize.y <= 0)
        return 1;
    return std::min(Screen::width() / referenceSize.x, Screen::height() / referenceSize.y);
}

Vector2 Canvas::size() const {
    float scale = scaleFactor();
    if (scale <= 0)
        return {};
    return {Screen::width() / scale, Screen::height() / scale};
}

}  // namespace engine::ui
