#include "session/HeartSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progress/OleDate.h"
#include "session/GameManager.h"

namespace hexaflip {
namespace {}  // namespace

void HeartSystem::UpdateDisplay() {
    if (instance != nullptr && !instance->IsDestroyed())
        instance->UpdateHeartAmount();
}

std::string HeartSystem::FormatCountdown(int32_t seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
    return text;
}

int32_t HeartSystem::SecondsToShow(double remainingSeconds, double frameSeconds) {
    constexpr double LOWEST = std::numeric_limits<int32_t>::min();
    constexpr double HIGHEST = std::numeric_limits<int32_t>::max();
    const double value = remainingSeconds - frameSeconds;
    if (std::isnan(value))
        return 0;
    // nearbyint in the default rounding mode takes halves to the even neighbour.
    return static_cast<int32_t>(std::clamp(std::nearbyint(value), LOWEST, HIGHEST));
}

void HeartSystem::LateUpdate() {
    hexaflip::GameState* state = GameManager::SavedRecord();
    if (state == nullptr || state->Hearts >= state->MaxHearts)
        return;
    const double now = OleDate::Now();
    const double remaining = OleDate::SecondsBetween(now, state->TimeToRefill);
    const int32_t secs = SecondsToShow(remaining, engine::Time::deltaTime);
    if (secs <= 0) {
        // The next period starts now, not at the due time.
        state->TimeToRefill = OleDate::AddMinutes(now, GameManager::instance->MinutesToGetNewHeart);
        GameManager::instance->HeartsAdd(1);
        UpdateHeartAmount();
        return;
    }
    if (TimeToRefill != nullptr)
        TimeToRefill->text = FormatCountdown(secs);
}

void HeartSystem::UpdateHeartAmount() {
    hexaflip::GameState* state = GameManager::SavedRecord();
    if (state == nullptr)
        return;
    if (NoOfHearts != nullptr)
        NoOfHearts->text = std::to_string(state->Hearts);
    if (HeartFill != nullptr)
        HeartFill->fillAmount = (100.0f / state->MaxHearts) * state->Hearts / 100;
    if (TimeToRefill != nullptr)
        TimeToRefill->text = "";
}

void HeartSystem::CheckTime() {
    hexaflip::GameState* state = GameManager::SavedRecord();
    if (state == nullptr)
        return;
    GameManager& manager = *GameManager::instance;
    const double now = OleDate::Now();
    const double period = manager.MinutesToGetNewHeart * 60.0;

    if (state->Hearts < state->MaxHearts) {
        const double elapsed = OleDate::SecondsBetween(state->TimeToRefill, now);
        // A due time still ahead is left alone: rescheduling it would push the heart back.
        if (elapsed >= 0) {
            // One heart for the due time and one for each whole period after it; far more
            // than the cap are never needed.
            const double periods = std::min(std::trunc(elapsed / period), 1e6);
            manager.HeartsAdd(static_cast<int>(periods) + 1);
            if (state->Hearts < state->MaxHearts) {
                const double intoPeriod = std::fmod(elapsed, period);
                state->TimeToRefill = OleDate::AddSeconds(now, period - intoPeriod);
            }
        }
    }

    if (state->GameStarted) {
        // A left game costs its heart; the refill counts from that game's last move.
        if (state->Hearts >= 1) {
            --state->Hearts;
            tookLeftGameHeart_ = true;
            if (state->TimeToRefill <= now)
                state->TimeToRefill =
                    OleDate::AddMinutes(state->GameStartedTime, manager.MinutesToGetNewHeart);
        }
        state->GameStarted = false;
    }

    UpdateHeartAmount();
}

}  // namespace hexaflip
