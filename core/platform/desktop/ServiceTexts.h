#pragma once

// The texts of the local game service's screens.

#include <cstdint>
#include <string>

#include "platform/desktop/AchievementCatalogue.h"
#include "platform/desktop/GameServiceRecord.h"

namespace hexaflip {

// A moment as the local date, "23 Dec 2026".
std::string ServiceDate(int64_t secondsSinceEpoch);

// "Unlocked 23 Dec 2026"; for a locked one "Locked", or the steps of an incremental one,
// "3 of 10 levels". `state` is null for an achievement the record has never seen.
std::string AchievementStatus(const AchievementInfo& info, const AchievementState* state,
                              int stepsToUnlock);

// "3 of 13 unlocked".
std::string UnlockedSummary(const GameServiceRecord& record);

}  // namespace hexaflip
