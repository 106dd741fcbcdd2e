/*
 * Polls the ad manager on every update and mirrors its readiness onto the button and its label; a
 * press forwards the reward's name to the manager.
 */
#include "services/AdsButtonUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/AdManager.h"

namespace hexaflip {

void AdsButtonUI::Start() {
    button = GetComponent<engine::ui::Button>();
    // Without a button no listener is added, and both pointers stay null, which Update checks for.
    if (!button)
        return;
    button->AddListener([this] { ShowAd(); });
    buttonText = gameObject->GetComponentInChildren<engine::ui::Label>();
}

void AdsButtonUI::Update() {
    const bool ready = AdManager::instance && !AdManager::instance->IsDestroyed() &&
                       AdManager::instance->AdReady();
    if (button)
        button->interactable = ready;
    if (buttonText)
        buttonText->color = ready ? READY_TEXT_COLOR : NOT_READY_TEXT_COLOR;
}

void AdsButtonUI::ShowAd() {
    if (AdManager::instance)
        AdManager::instance->ShowAd(rewardType);
}

}  // namespace hexaflip
