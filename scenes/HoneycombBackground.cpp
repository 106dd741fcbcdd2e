#include "scenes/HoneycombBackground.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "scenes/GameArt.h"

namespace hexaflip {

namespace {

// Below this the stretch cannot be seen, and a window dragged wider by a pixel draws nothing.
constexpr float ASPECT_TOLERANCE = 0.01f;

float ScreenAspect() {
    const int height = engine::Screen::height();
    return height > 0 ? static_cast<float>(engine::Screen::width()) / height : 0;
}

}  // namespace

void HoneycombBackground::Update() {
    const float aspect = ScreenAspect();
    if (aspect > 0 && std::abs(aspect - drawnAspect_) > ASPECT_TOLERANCE * drawnAspect_)
        Redraw();
}

void HoneycombBackground::Redraw() {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    const float aspect = ScreenAspect();
    if (renderer == nullptr || !(aspect > 0))
        return;
    renderer->sprite = MakeBackgroundSprite(aspect);
    drawnAspect_ = aspect;
}

}  // namespace hexaflip
