#include "engine/Renderer.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Focus.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

Renderer::Renderer(Engine& engine) : engine_(engine), drawList_(std::make_unique<ui::DrawList>()) {}

Renderer::~Renderer() = default;

std::vector<SpriteRenderer*> Renderer::SortedSprites() const {
    std::vector<SpriteRenderer*> sprites;
    for (Component* c : engine_.liveComponents()) {
        if (c->IsDestroyed())
            continue;
        auto* sr = dynamic_cast<SpriteRenderer*>(c);
        if (sr && sr->sprite.valid() && sr->isActiveAndEnabled())
            sprites.push_back(sr);
    }
    // The list is in creation order, so a stable sort keeps it for equal keys.
    std::stable_sort(sprites.begin(), sprites.end(), [](SpriteRenderer* a, SpriteRenderer* b) {
        if (a->sortingOrder != b->sortingOrder)
            return a->sortingOrder < b->sortingOrder;
        return a->transform->position().z > b->transform->position().z;
    });
    return sprites;
}

void Renderer::DrawSprites() {
    Camera* camera = Camera::main();
    if (!camera)
        return;
    Backend& backend = engine_.backend();
    float ppu = camera->pixelsPerUnit();
    for (SpriteRenderer* sr : SortedSprites()) {
        Vector2 size = sr->worldSize();
        Vector2 center = camera->WorldToScreenPoint(sr->transform->position());
        DrawQuad quad;
        quad.texture = sr->sprite.texture();
        quad.centerX = center.x;
        quad.centerY = center.y;
        quad.width = size.x * ppu;
        quad.height = size.y * ppu;
        // World rotation is counter-clockwise with y up; on screen y points down.
        quad.rotationDegrees = -sr->transform->rotation();
        quad.tint = sr->color;
        backend.Draw(quad);
    }
}

void Renderer::Render() {
    Backend& backend = engine_.backend();
    Camera* camera = Camera::main();
    backend.BeginFrame(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
    // A screen that covers the window leaves the scene below it unseen.
    ui::Collect(*drawList_);
    if (drawList_->cover < 0)
        DrawSprites();
    ui::Draw(*drawList_);
    ui::Focus::DrawRing();
    backend.EndFrame();
}

}  // namespace engine
