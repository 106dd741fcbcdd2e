#include "platform/desktop/GameServiceRecord.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace hexaflip {

using nlohmann::ordered_json;

namespace {

// Whole numbers only: the reader's own conversion would cut 1.5 to 1 and wrap 1e40.
template <class Integer>
Integer WholeNumber(const ordered_json& object, const char* key) {
    const ordered_json& value = object.at(key);
    if (!value.is_number_integer())
        throw GameServiceRecordError(std::string(key) + " is not a whole number");
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<Integer>::max()))
            throw GameServiceRecordError(std::string(key) + " is too large");
        return static_cast<Integer>(value.get<uint64_t>());
    }
    const int64_t number = value.get<int64_t>();
    if (number < std::numeric_limits<Integer>::min() ||
        number > std::numeric_limits<Integer>::max())
        throw GameServiceRecordError(std::string(key) + " is out of range");
    return static_cast<Integer>(number);
}

}  // namespace

void GameServiceRecord::AddScore(std::string_view leaderboardId, LeaderboardEntry entry) {
    auto it = Leaderboards.find(leaderboardId);
    if (it == Leaderboards.end())
        it =
            Leaderboards.emplace(std::string(leaderboardId), std::vector<LeaderboardEntry>{}).first;
    std::vector<LeaderboardEntry>& scores = it->second;
    const auto place = std::upper_bound(
        scores.begin(), scores.end(), entry,
        [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.Score > b.Score; });
    scores.insert(place, entry);
}

const std::vector<LeaderboardEntry>& GameServiceRecord::Scores(
    std::string_view leaderboardId) const {
    static const std::vector<LeaderboardEntry> none;
    auto it = Leaderboards.find(leaderboardId);
    return it == Leaderboards.end() ? none : it->second;
}

std::string GameServiceRecord::ToJson() const {
    ordered_json achievements = ordered_json::object();
    for (const auto& [id, state] : Achievements) {
        achievements[id] = {
            {"Unlocked", state.Unlocked}, {"UnlockedAt", state.UnlockedAt}, {"Steps", state.Steps}};
    }
    ordered_json leaderboards = ordered_json::object();
    for (const auto& [id, scores] : Leaderboards) {
        ordered_json list = ordered_json::array();
        for (const LeaderboardEntry& entry : scores)
            list.push_back({{"Score", entry.Score}, {"ReportedAt", entry.ReportedAt}});
        leaderboards[id] = list;
    }
    const ordered_json json = {{"Player", {{"Name", PlayerName}}},
                               {"Achievements", achievements},
                               {"Leaderboards", leaderboards}};
    return json.dump(2);
}

GameServiceRecord GameServiceRecord::FromJson(const std::string& text) {
    try {
        const ordered_json json = ordered_json::parse(text);
        GameServiceRecord record;
        if (!json.at("Player").at("Name").is_string())
            throw GameServiceRecordError("the player's name is not a text");
        record.PlayerName = json.at("Player").at("Name").get<std::string>();
        for (const auto& [id, state] : json.at("Achievements").items()) {
            if (!state.at("Unlocked").is_boolean())
                throw GameServiceRecordError("Unlocked of " + id + " is not true or false");
            record.Achievements[id] = {state.at("Unlocked").get<bool>(),
                                       WholeNumber<int64_t>(state, "UnlockedAt"),
                                       WholeNumber<int>(state, "Steps")};
        }
        for (const auto& [id, scores] : json.at("Leaderboards").items()) {
            if (!scores.is_array())
                throw GameServiceRecordError("leaderboard " + id + " is not a list");
            for (const auto& entry : scores) {
                record.AddScore(id, {WholeNumber<int64_t>(entry, "Score"),
                                     WholeNumber<int64_t>(entry, "ReportedAt")});
            }
        }
        return record;
    } catch (const nlohmann::json::exception& error) {
        throw GameServiceRecordError(error.what());
    }
}

}  // namespace hexaflip
