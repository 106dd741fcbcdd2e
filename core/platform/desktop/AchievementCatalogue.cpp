#include "platform/desktop/AchievementCatalogue.h"

#include "platform/PlayServiceId.h"

namespace hexaflip {

const std::array<AchievementInfo, 13>& AchievementCatalogue() {
    using Id = PlayServiceId;
    static const std::array<AchievementInfo, 13> catalogue = {{
        {Id::achievement_novice, "Novice", "Reach a total score of 250.", BadgeShape::ScoreTier, 1,
         false},
        {Id::achievement_apprentice, "Apprentice", "Reach a total score of 500.",
         BadgeShape::ScoreTier, 2, false},
        {Id::achievement_journeyman, "Journeyman", "Reach a total score of 1000.",
         BadgeShape::ScoreTier, 3, false},
        {Id::achievement_adept, "Adept", "Reach a total score of 5000.", BadgeShape::ScoreTier, 4,
         false},
        {Id::achievement_professional, "Professional", "Reach a total score of 10000.",
         BadgeShape::ScoreTier, 5, false},
        {Id::achievement_expert, "Expert", "Reach a total score of 15000.", BadgeShape::ScoreTier,
         6, false},
        {Id::achievement_master, "Master", "Reach a total score of 25000.", BadgeShape::ScoreTier,
         7, false},
        {Id::achievement_almost_there, "Almost there", "Unlock every level of the campaign.",
         BadgeShape::Levels, 0, true},
        {Id::achievement_dominate, "Dominate", "Win with the whole board, from level 2 on.",
         BadgeShape::Board, 0, false},
        {Id::achievement_its_a_draw, "It's a draw", "End a game with equal counts.",
         BadgeShape::Draw, 0, false},
        {Id::achievement_no_more_no_less, "No more, no less", "Win by exactly one cell.",
         BadgeShape::OneCell, 0, false},
        {Id::achievement_speedy, "Speedy", "Win in at most 10 moves, from level 2 on.",
         BadgeShape::Speed, 0, false},
        {Id::achievement_almost, "Almost", "Lose by exactly one cell.", BadgeShape::Near, 0, false},
    }};
    return catalogue;
}

const AchievementInfo* FindAchievement(std::string_view id) {
    for (const AchievementInfo& info : AchievementCatalogue()) {
        if (info.Id == id)
            return &info;
    }
    return nullptr;
}

}  // namespace hexaflip
