/*
 * Asks the ad manager once a frame whether a video can be shown and writes the answer to the
 * button and both labels, so no ad event has to reach this component. Start finds the button
 * first; without one, Update changes nothing.
 */
#include "services/AdsButtonUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/AdManager.h"

namespace hexaflip {

void AdsButtonUI::Start() {
    button = GetComponent<engine::ui::Button>();
    if (!button)
        return;
    button->AddListener([this] { ShowAd(); });
    buttonText = gameObject->GetComponentInChildren<engine::ui::Label>();
    // Copied before Update first overwrites the label, since this is what a ready video restores.
    if (Offer)
        offerText = Offer->text;
}

void AdsButtonUI::Update() {
    const bool manager = AdManager::instance && !AdManager::instance->IsDestroyed();
    const bool ready = manager && AdManager::instance->AdReady();
    if (button)
        button->interactable = ready;
    if (buttonText)
        buttonText->color = ready ? READY_TEXT_COLOR : NOT_READY_TEXT_COLOR;
    if (Offer && button)  // before Start, the offer still shows its own text
        Offer->text = ready                                         ? offerText
                      : manager && AdManager::instance->AdLoading() ? LOADING_TEXT
                                                                    : NONE_TEXT;
}

void AdsButtonUI::ShowAd() {
    if (AdManager::instance)
        AdManager::instance->ShowAd(rewardType);
}

}  // namespace hexaflip
