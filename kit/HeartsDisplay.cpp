/*
 * Shows the player's hearts by polling: LateUpdate reads the saved record each frame, calls LayOut
 * when MaxHearts has changed, then sets the sprites and texts. LayOut chooses between a row of
 * slots and one heart with a count, and leaves that choice in the Count label's active flag, which
 * LateUpdate reads back. CaptionText needs no component, only numbers.
 */
#include "kit/HeartsDisplay.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progress/OleDate.h"
#include "session/GameManager.h"
#include "session/HeartSystem.h"
#include "text/Translation.h"

namespace hexaflip::kit {

std::string HeartsDisplay::CaptionText(int hearts, int maxHearts, int secondsToNextHeart) {
    if (hearts >= maxHearts)
        return text::Tr("full");
    return text::Fill(text::Tr("next heart in {1}"),
                      {HeartSystem::FormatCountdown(std::max(secondsToNextHeart, 0))});
}

namespace {

// Slots stand a tenth of their side apart; the count's box is this many sides wide.
constexpr float SLOT_PITCH = 1.1f;
constexpr float COUNT_WIDTH = 2.2f;

void Place(engine::Component* part, float x, float side, float height) {
    auto* rect = part->gameObject->GetComponent<engine::ui::RectTransform>();
    rect->sizeDelta = {side, height};
    rect->SetAnchoredPosition({x, 0});
}

}  // namespace

void HeartsDisplay::LayOut(int maxHearts) {
    // Remembered so that LateUpdate lays out again only on a change. It starts at 0, so the first
    // non-zero MaxHearts triggers a layout.
    laidOutFor = maxHearts;
    const bool counted = maxHearts > std::min<int>(MAX_SLOTS, static_cast<int>(Slots.size()));
    const int shown = counted ? 1 : std::max(maxHearts, 1);
    if (Count != nullptr)
        Count->gameObject->SetActive(counted);
    if (counted) {
        // The heart, then its count, centred together.
        const float side = std::min(LargestSlot, RowWidth / (SLOT_PITCH + COUNT_WIDTH));
        // With side 100 the group is 330 wide and starts at -165: the heart is centred at -115,
        // the count at 55.
        const float left = -side * (SLOT_PITCH + COUNT_WIDTH) / 2;
        Place(Slots[0], left + side / 2, side, side);
        if (Count != nullptr) {
            Place(Count, left + side * (SLOT_PITCH + COUNT_WIDTH / 2), side * COUNT_WIDTH, side);
            Count->fontSize = side * 0.5f;
        }
    } else {
        // The last slot has no gap after it, hence the 0.1: three slots take 3.2 sides, five take
        // 5.4.
        const float side = std::min(LargestSlot, RowWidth / (shown * SLOT_PITCH - 0.1f));
        for (int i = 0; i < shown; ++i)
            Place(Slots[i], (i - (shown - 1) / 2.0f) * side * SLOT_PITCH, side, side);
    }
    for (size_t i = 0; i < Slots.size(); ++i)
        Slots[i]->gameObject->SetActive(static_cast<int>(i) < shown);
}

void HeartsDisplay::LateUpdate() {
    // Without a record the last picture stays. LayOut relies on the check for empty Slots, since
    // it uses Slots[0].
    const GameState* state = GameManager::SavedRecord();
    if (state == nullptr || Slots.empty())
        return;
    if (state->MaxHearts != laidOutFor)
        LayOut(state->MaxHearts);
    if (Count != nullptr && Count->gameObject->activeSelf()) {
        Count->text = std::to_string(state->Hearts) + " / " + std::to_string(state->MaxHearts);
        Slots[0]->sprite = state->Hearts > 0 ? FullHeart : EmptyHeart;
    } else {
        for (size_t i = 0; i < Slots.size(); ++i)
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
