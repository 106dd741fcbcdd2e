#include "engine/PointerRouter.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/SpriteRenderer.h"

namespace engine {

GameObject* PointerRouter::SceneObjectAt(Vector2 screen) const {
    Camera* camera = Camera::main();
    if (!camera)
        return nullptr;
    Vector3 world = camera->ScreenToWorldPoint(screen);
    auto sprites = engine_.renderer().SortedSprites();
    for (auto it = sprites.rbegin(); it != sprites.rend(); ++it) {
        if ((*it)->Contains({world.x, world.y}))
            return (*it)->gameObject;
    }
    return nullptr;
}

GameObject* PointerRouter::Down(Vector2 screen) {
    GameObject* hit = SceneObjectAt(screen);
    if (!hit)
        return nullptr;
    // The press bubbles up, so that a picture inside an object reaches the object's behaviour.
    std::vector<Component*> receivers;
    for (Transform* t = hit->transform; t; t = t->parent()) {
        for (const auto& c : t->gameObject->components())
            receivers.push_back(c.get());
    }
    for (Component* c : receivers) {
        if (!c->IsDestroyed() && c->isActiveAndEnabled())
            c->OnPointerDown();
    }
    return hit;
}

void PointerRouter::Move(Vector2) {}

void PointerRouter::Up(Vector2) {}

}  // namespace engine
