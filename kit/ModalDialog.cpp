#include "kit/ModalDialog.h"

#include "engine/GameObject.h"

namespace hexaflip {

namespace {

// Where the screen layout placed a panel; it lives and goes with the panel, so a panel of a new
// scene load never finds the place of a destroyed one.
class LayoutPlace final : public engine::Component {
  public:
    engine::Vector2 position;
};

}  // namespace

void ModalDialog::Show(engine::ui::Panel* value) {
    if (!value || value->IsDestroyed())
        return;
    value->SetAnchoredPosition({0, 0});
    value->gameObject->SetActive(true);
}

void ModalDialog::Hide(engine::ui::Panel* value) {
    if (!value || value->IsDestroyed())
        return;
    auto* place = value->gameObject->GetComponent<LayoutPlace>();
    if (place == nullptr) {
        place = value->gameObject->AddComponent<LayoutPlace>();
        place->position = value->anchoredPosition();
    }
    value->SetAnchoredPosition(place->position);
    value->gameObject->SetActive(false);
}

}  // namespace hexaflip
