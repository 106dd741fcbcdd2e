#pragma once

#include <string_view>

namespace hexaflip {

// The game service's identifiers of the leaderboard and the achievements. The service issues
// them (18 characters each) for the game's entry; these stand in until the entry exists.
struct PlayServiceId {
    static constexpr std::string_view leaderboard_high_score = "HXFPLEADERBOARD001";
    static constexpr std::string_view achievement_novice = "HXFPACHIEVEMENT001";
    static constexpr std::string_view achievement_apprentice = "HXFPACHIEVEMENT002";
    static constexpr std::string_view achievement_journeyman = "HXFPACHIEVEMENT003";
    static constexpr std::string_view achievement_adept = "HXFPACHIEVEMENT004";
    static constexpr std::string_view achievement_professional = "HXFPACHIEVEMENT005";
    static constexpr std::string_view achievement_expert = "HXFPACHIEVEMENT006";
    static constexpr std::string_view achievement_master = "HXFPACHIEVEMENT007";
    static constexpr std::string_view achievement_almost_there = "HXFPACHIEVEMENT008";
    static constexpr std::string_view achievement_dominate = "HXFPACHIEVEMENT009";
    static constexpr std::string_view achievement_its_a_draw = "HXFPACHIEVEMENT010";
    static constexpr std::string_view achievement_no_more_no_less = "HXFPACHIEVEMENT011";
    static constexpr std::string_view achievement_speedy = "HXFPACHIEVEMENT012";
    static constexpr std::string_view achievement_almost = "HXFPACHIEVEMENT013";
};

}  // namespace hexaflip
