/*
 * Stands in for the game service in tests: each report becomes one line of text, added to a list
 * in call order. The free functions build the same lines, so a test can compare the list with the
 * reports it expects.
 */
#pragma once

// What the record reports to the game service, as lines of text: "unlock ID", "increment ID
// STEPS", "score ID TOTAL".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameServiceReports.h"
#include "platform/PlayServiceId.h"

namespace hexaflip {

class RecordingReports : public GameServiceReports {
  public:
    void UnlockAchievement(std::string_view id) override {
        calls.push_back("unlock " + std::string(id));
    }
    void IncrementAchievement(std::string_view id, int steps) override {
        calls.push_back("increment " + std::string(id) + " " + std::to_string(steps));
    }
    void AddScoreToLeaderboard(std::string_view id, int64_t score) override {
        calls.push_back("score " + std::string(id) + " " + std::to_string(score));
    }
    // Not cleared here, so it holds the reports since construction unless the test empties it.
    std::vector<std::string> calls;
};

inline std::string Unlock(std::string_view id) {
    return "unlock " + std::string(id);
}
inline std::string Score(int64_t total) {
    return "score " + std::string(PlayServiceId::leaderboard_high_score) + " " +
           std::to_string(total);
}
// Must match the text of IncrementAchievement to the character, spaces included: level 5 ends in "
// 5".
inline std::string AlmostThere(int level) {
    return "increment " + std::string(PlayServiceId::achievement_almost_there) + " " +
           std::to_string(level);
}

}  // namespace hexaflip
