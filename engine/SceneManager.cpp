/*
 * Forwards scene calls to the running engine; without one, loading does nothing and the active
 * name is empty.
 */
#include "engine/SceneManager.h"

#include "engine/Engine.h"

namespace engine {

void SceneManager::LoadScene(const std::string& name) {
    if (Engine* e = Engine::current())
        e->LoadScene(name);
}

std::string SceneManager::GetActiveScene() {
    Engine* e = Engine::current();
    return e ? e->activeScene() : std::string();
}

}  // namespace engine
