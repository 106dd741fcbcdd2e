/*
 * Converts between world units, with y up from the camera's position, and screen pixels, with y
 * down from the top left corner.
 */
#include "engine/Camera.h"

#include "engine/Engine.h"
#include "engine/Screen.h"

namespace engine {

Camera* Camera::main() {
    Engine* e = Engine::current();
    if (!e)
        return nullptr;
    for (Component* c : e->liveComponents()) {
        if (c->IsDestroyed())
            continue;
        if (auto* camera = dynamic_cast<Camera*>(c); camera && camera->isActiveAndEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

float Camera::pixelsPerUnit() const {
    if (orthographicSize <= 0)
        return 0;
    // The full view is twice orthographicSize high: 800 pixels at size 5 give 80 pixels per unit,
    // so a point one unit above the camera lands at y = 320.
    return static_cast<float>(Screen::height()) / (2 * orthographicSize);
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 eye = transform->position();
    float ppu = pixelsPerUnit();
    return {Screen::width() * 0.5f + (world.x - eye.x) * ppu,
            Screen::height() * 0.5f - (world.y - eye.y) * ppu};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    Vector3 eye = transform->position();
    float ppu = pixelsPerUnit();
    // Without a scale the division below has no result, so the camera's own position is the
    // answer.
    if (ppu <= 0)
        return eye;
    return {eye.x + (screen.x - Screen::width() * 0.5f) / ppu,
            eye.y - (screen.y - Screen::height() * 0.5f) / ppu, 0};
}

}  // namespace engine
