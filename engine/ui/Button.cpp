/*
 * Picks the tint for a button's state, disabled before held, and runs its click handlers while it
 * is interactable, active and enabled.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

Color Button::Tint() const {
    if (!interactable)
        return disabledColor;
    if (held_)
        return pressedColor;
    return {};
}

void Button::Click() {
    if (!interactable || !isActiveAndEnabled())
        return;
    auto handlers = onClick;  // a handler may destroy this button
    for (auto& handler : handlers) {
        if (handler)
            handler();
    }
}

}  // namespace engine::ui
