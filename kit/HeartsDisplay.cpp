#include "kit/HeartsDisplay.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progress/OleDate.h"
#include "session/GameManager.h"
#include "session/HeartSystem.h"

namespace hexaflip::kit {

std::string HeartsDisplay::CaptionText(int hearts, int maxHearts, int secondsToNextHeart) {
    if (hearts >= maxHearts)
        return "full";
    return "next heart in " + HeartSystem::FormatCountdown(std::max(secondsToNextHeart, 0));
}

void HeartsDisplay::LateUpdate() {
    const GameState* state = GameManager::SavedRecord();
    if (state == nullptr)
        return;
    for (size_t i = 0; i < Slots.size(); ++i) {
        if (Slots[i] == nullptr)
            continue;
        Slots[i]->gameObject->SetActive(static_cast<int>(i) < state->MaxHearts);
        Slots[i]->sprite = static_cast<int>(i) < state->Hearts ? FullHeart : EmptyHeart;
    }
    if (Caption == nullptr)
        return;
    // The same rounding as the refill timer, so both always show the same second.
    const double remaining = OleDate::SecondsBetween(OleDate::Now(), state->TimeToRefill);
    const int seconds = HeartSystem::SecondsToShow(remaining, engine::Time::deltaTime);
    Caption->text = CaptionText(state->Hearts, state->MaxHearts, seconds);
}

}  // namespace hexaflip::kit
