/*
 * Finds, sizes up and closes panels that hang directly under a canvas, telling them apart by their
 * object's name alone.
 */
#include "services/desktop/panels/ServicePanel.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "kit/DialogControls.h"
#include "kit/Kit.h"
#include "text/Translation.h"

namespace hexaflip {

engine::GameObject* FindOpenPanel(engine::Transform& canvas, const std::string& name) {
    for (engine::Transform* child : canvas.children()) {
        // A destroyed panel can still be listed among the children; without the second test it
        // would count as open.
        if (child->gameObject->name == name && !child->gameObject->IsDestroyed())
            return child->gameObject;
    }
    return nullptr;
}

engine::Vector2 CanvasSize(engine::Transform& canvas) {
    if (auto* c = canvas.gameObject->GetComponent<engine::ui::Canvas>())
        return c->size();
    return {1080, 1920};
}

void AddCloseButton(const kit::Kit& look, engine::Transform* card, engine::GameObject* panel) {
    engine::ui::Button* close = kit::MakeButton(
        look, card, kit::BOTTOM_CENTER, {0, 40}, {440, 130}, "CloseScreen", text::Tr("Close"),
        kit::Icon::Close, kit::Style::Neutral, [panel] { engine::Destroy(panel); });
    // Sits on the panel, so it goes when the panel does; both key roles lead to the one button.
    auto* keys = panel->AddComponent<kit::DialogControls>();
    keys->Main = close;
    keys->Back = close;
}

}  // namespace hexaflip
