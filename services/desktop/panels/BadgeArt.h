#pragma once

// The badges of the local game service's achievements, drawn by code: a pointy hexagonal medal
// with a rim, in the colour of the achievement's kind; a locked one is a dark, flat plate.

#include "engine/Pixels.h"
#include "platform/desktop/AchievementCatalogue.h"

namespace hexaflip {

engine::Image BadgeImage(engine::Color colour, bool unlocked, int size);
// The medal's colour: bronze, silver and gold up the score tiers, one colour per result.
engine::Color BadgeColour(const AchievementInfo& info);
// The symbol drawn on the medal, as text: the score tier's total ("250", "5K"), "+1", "-1", "="
// or empty for the badges that show an icon instead.
const char* BadgeSymbol(const AchievementInfo& info);

}  // namespace hexaflip
