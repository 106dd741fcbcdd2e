#pragma once

// The local game service's entry for the game: the texts and badges of the 13 achievements,
// in the order its screen lists them.

#include <array>
#include <string_view>

namespace hexaflip {

enum class BadgeShape {
    ScoreTier,  // a medal with the tier's number of stars
    Levels,     // a ladder of hexagons
    Board,      // a full board
    Draw,       // two halves in balance
    OneCell,    // one cell more
    Speed,      // a lightning bolt
    Near,       // one cell less
};

struct AchievementInfo {
    std::string_view Id;
    std::string_view Name;
    std::string_view Description;
    BadgeShape Badge;
    int Tier;  // 1 ... 7 for the score tiers, else 0
    bool Incremental;
};

const std::array<AchievementInfo, 13>& AchievementCatalogue();
// The entry of that id, or null.
const AchievementInfo* FindAchievement(std::string_view id);

}  // namespace hexaflip
