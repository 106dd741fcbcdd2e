/*
 * Scales the object so that its sprite spans the camera's orthographic view, once in Start and
 * again from Update when the window's size differs from the recorded one.
 */
#include "screens/BackgroundScaler.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"

namespace hexaflip {

namespace {
engine::Vector2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()),
            static_cast<float>(engine::Screen::height())};
}
}  // namespace

void BackgroundScaler::Awake() {
    resolution = ScreenSize();
}

void BackgroundScaler::Start() {
    UpdateBackgroundSize();
}

void BackgroundScaler::Update() {
    engine::Vector2 screen = ScreenSize();
    if (resolution.x != screen.x || resolution.y != screen.y) {
        UpdateBackgroundSize();
        resolution = screen;
    }
}

void BackgroundScaler::UpdateBackgroundSize() {
    auto* sr = GetComponent<engine::SpriteRenderer>();
    if (!sr)
        return;
    // Read anew at each fit, since HoneycombBackground may have replaced the sprite earlier in the
    // same frame.
    engine::Vector2 bounds = sr->sprite.boundsSize();
    float screenHeight = static_cast<float>(engine::Screen::height());
    // Without a picture or a screen there is nothing to cover: dividing by zero
    // would give the object an infinite scale.
    if (bounds.x <= 0 || bounds.y <= 0 || screenHeight <= 0)
        return;
    transform->localScale = {1, 1, 1};
    // orthographicSize is half the view's height: at 5 in a 1920 by 1080 window, h is 10 and w
    // about 17.8.
    float h = 2 * backgroundCamera.orthographicSize;
    float w = h / screenHeight * static_cast<float>(engine::Screen::width());
    transform->localScale = {w / bounds.x, h / bounds.y, 1};
}

}  // namespace hexaflip
