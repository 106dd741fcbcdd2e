#include "kit/ModalDialog.h"

#include "engine/GameObject.h"

namespace hexaflip {

std::map<uint64_t, engine::Vector2>& ModalDialog::Modals() {
    static std::map<uint64_t, engine::Vector2> modals;
    return modals;
}

void ModalDialog::Show(engine::ui::Panel* value) {
    if (!value || value->IsDestroyed())
        return;
    value->SetAnchoredPosition({0, 0});
    value->gameObject->SetActive(true);
}

void ModalDialog::Hide(engine::ui::Panel* value) {
    if (!value || value->IsDestroyed())
        return;
    auto& modals = Modals();
    uint64_t key = value->gameObject->id();
    auto entry = modals.find(key);
    if (entry == modals.end())
        entry = modals.emplace(key, value->anchoredPosition()).first;
    value->SetAnchoredPosition(entry->second);
    value->gameObject->SetActive(false);
}

}  // namespace hexaflip
