#pragma once

// What the local game service keeps for its one player: the profile, each achievement's state
// and the scores of each leaderboard, best first. Stored as JSON in its own file.

#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hexaflip {

// A service file that cannot be read as a record.
struct GameServiceRecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct AchievementState {
    bool Unlocked = false;
    int64_t UnlockedAt = 0;  // seconds since 1970-01-01 UTC
    int Steps = 0;           // of an incremental achievement

    bool operator==(const AchievementState&) const = default;
};

struct LeaderboardEntry {
    int64_t Score = 0;
    int64_t ReportedAt = 0;  // seconds since 1970-01-01 UTC

    bool operator==(const LeaderboardEntry&) const = default;
};

struct GameServiceRecord {
    // The scores a leaderboard keeps: its best ones, so the file stays small.
    static constexpr size_t MAX_SCORES = 100;
    // The longest JSON text read or written; far above what the game's own reports make.
    static constexpr size_t MAX_JSON_BYTES = 8 * 1024 * 1024;

    std::string PlayerName = "You";
    std::map<std::string, AchievementState, std::less<>> Achievements;
    std::map<std::string, std::vector<LeaderboardEntry>, std::less<>> Leaderboards;

    // The entry of a new score, placed after the equal ones already there: best first, and
    // of equal scores the earliest first.
    void AddScore(std::string_view leaderboardId, LeaderboardEntry entry);
    const std::vector<LeaderboardEntry>& Scores(std::string_view leaderboardId) const;

    std::string ToJson() const;
    // Throws GameServiceRecordError.
    static GameServiceRecord FromJson(const std::string& text);

    bool operator==(const GameServiceRecord&) const = default;
};

}  // namespace hexaflip
