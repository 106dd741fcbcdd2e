/*
 * Asks the running engine's backend for the drawable size; without an engine both are 0.
 */
#include "engine/Screen.h"

#include "engine/Engine.h"

namespace engine {

int Screen::width() {
    Engine* e = Engine::current();
    return e ? e->backend().ScreenWidth() : 0;
}

int Screen::height() {
    Engine* e = Engine::current();
    return e ? e->backend().ScreenHeight() : 0;
}

}  // namespace engine
