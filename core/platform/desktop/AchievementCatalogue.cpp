/*
 * Holds the fixed table of the game's achievements and looks entries up by identifier. The table
 * is built on the first call and lives until the program ends, so references and pointers into it
 * stay valid. The row order is the display order, and the lookup walks the same table.
 */
#include "platform/desktop/AchievementCatalogue.h"

#include "platform/PlayServiceId.h"
#include "text/Translation.h"

namespace hexaflip {

const std::array<AchievementInfo, 13>& AchievementCatalogue() {
    using Id = PlayServiceId;
    // Each row gives id, name, description, badge, tier and the incremental flag; a score of 5000,
    // for example, is tier 4. The array size is fixed: an extra row does not compile, but a
    // missing one does and leaves an empty entry at the end, so change the 13 together with the
    // rows here and in the header.
    static const std::array<AchievementInfo, 13> catalogue = {{
        {Id::achievement_novice, text::Mark("Novice"), text::Mark("Reach a total score of 250."),
         BadgeShape::ScoreTier, 1, false},
        {Id::achievement_apprentice, text::Mark("Apprentice"),
         text::Mark("Reach a total score of 500."), BadgeShape::ScoreTier, 2, false},
        {Id::achievement_journeyman, text::Mark("Journeyman"),
         text::Mark("Reach a total score of 1000."), BadgeShape::ScoreTier, 3, false},
        {Id::achievement_adept, text::Mark("Adept"), text::Mark("Reach a total score of 5000."),
         BadgeShape::ScoreTier, 4, false},
        {Id::achievement_professional, text::Mark("Professional"),
         text::Mark("Reach a total score of 10000."), BadgeShape::ScoreTier, 5, false},
        {Id::achievement_expert, text::Mark("Expert"), text::Mark("Reach a total score of 15000."),
         BadgeShape::ScoreTier, 6, false},
        {Id::achievement_master, text::Mark("Master"), text::Mark("Reach a total score of 25000."),
         BadgeShape::ScoreTier, 7, false},
        {Id::achievement_almost_there, text::Mark("Almost there"),
         text::Mark("Unlock every level of the campaign."), BadgeShape::Levels, 0, true},
        {Id::achievement_dominate, text::Mark("Dominate"),
         text::Mark("Win with the whole board, from level 2 on."), BadgeShape::Board, 0, false},
        {Id::achievement_its_a_draw, text::Mark("It's a draw"),
         text::Mark("End a game with equal counts."), BadgeShape::Draw, 0, false},
        {Id::achievement_no_more_no_less, text::Mark("No more, no less"),
         text::Mark("Win by exactly one cell."), BadgeShape::OneCell, 0, false},
        {Id::achievement_speedy, text::Mark("Speedy"),
         text::Mark("Win in at most 10 moves, from level 2 on."), BadgeShape::Speed, 0, false},
        {Id::achievement_almost, text::Mark("Almost"), text::Mark("Lose by exactly one cell."),
         BadgeShape::Near, 0, false},
    }};
    return catalogue;
}

// Compares the characters of the whole id, case included. A linear scan is enough for 13 rows.
const AchievementInfo* FindAchievement(std::string_view id) {
    for (const AchievementInfo& info : AchievementCatalogue()) {
        if (info.Id == id)
            return &info;
    }
    // An id outside the table is an ordinary outcome, so callers must test for null before using
    // the entry.
    return nullptr;
}

}  // namespace hexaflip
