/*
 * Keeps the player's achievements and leaderboards in memory and converts them to and from JSON.
 * Both ways into a leaderboard, a reported score and a text that is read, leave it sorted best
 * first and cut to the same maximum. Reading is strict: one bad field rejects the whole text with
 * GameServiceRecordError, and no half-filled record gets out.
 */
#include "platform/desktop/GameServiceRecord.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace hexaflip {

using nlohmann::ordered_json;

namespace {

// Must stay a strict comparison: equal scores count as neither before the other, which both
// sorting algorithms below require and which lets the earlier report keep its place.
bool BetterFirst(const LeaderboardEntry& a, const LeaderboardEntry& b) {
    return a.Score > b.Score;
}

std::string TooLong(const char* what) {
    return std::string(what) + " is longer than " +
           std::to_string(GameServiceRecord::MAX_JSON_BYTES / (1024 * 1024)) + " MiB";
}

// Whole numbers only: the reader's own conversion would cut 1.5 to 1 and wrap 1e40.
template <class Integer>
Integer WholeNumber(const nlohmann::json& object, const char* key) {
    const nlohmann::json& value = object.at(key);
    // The parser stores 1.5, 1e40 and integers too big for 64 bits as floating point, so all of
    // them stop here.
    if (!value.is_number_integer())
        throw GameServiceRecordError(std::string(key) + " is not a whole number");
    // The parser stores non-negative integers as unsigned. They are compared as uint64_t before
    // the cast, since a huge one would turn negative as int64_t. With Integer = int, 3000000000
    // exceeds 2147483647 and is refused.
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
    // The maps compare with std::less<>, so the search needs no temporary string; a key is only
    // built for a leaderboard's first score.
    auto it = Leaderboards.find(leaderboardId);
    if (it == Leaderboards.end())
        it =
            Leaderboards.emplace(std::string(leaderboardId), std::vector<LeaderboardEntry>{}).first;
    std::vector<LeaderboardEntry>& scores = it->second;
    // upper_bound finds the first strictly lower score: adding 40 to 50, 40, 40, 30 puts it at
    // index 3, behind both equal ones.
    scores.insert(std::upper_bound(scores.begin(), scores.end(), entry, BetterFirst), entry);
    // The last entry is the lowest and latest. On a full board a new score equal to the lowest is
    // therefore the one dropped.
    if (scores.size() > MAX_SCORES)
        scores.pop_back();
}

const std::vector<LeaderboardEntry>& GameServiceRecord::Scores(
    std::string_view leaderboardId) const {
    // An unknown leaderboard yields this shared empty list, so asking for scores adds no entry to
    // the record.
    static const std::vector<LeaderboardEntry> none;
    auto it = Leaderboards.find(leaderboardId);
    return it == Leaderboards.end() ? none : it->second;
}

std::string GameServiceRecord::ToJson() const {
    // Written piece by piece from the sorted maps: an insertion-ordered JSON object looks up
    // every new key, which makes a record of many entries quadratic to write.
    std::string text = R"({"Player":)" + ordered_json{{"Name", PlayerName}}.dump();
    text += R"(,"Achievements":{)";
    const char* separator = "";
    for (const auto& [id, state] : Achievements) {
        // Dumping the id as a JSON value adds its quotes and escapes special characters.
        text += separator + ordered_json(id).dump() + ":" +
                ordered_json{{"Unlocked", state.Unlocked},
                             {"UnlockedAt", state.UnlockedAt},
                             {"Steps", state.Steps}}
                    .dump();
        separator = ",";
    }
    text += R"(},"Leaderboards":{)";
    separator = "";
    for (const auto& [id, scores] : Leaderboards) {
        // Starts as an explicit array because a default JSON value is null, which FromJson would
        // refuse for a leaderboard without scores.
        ordered_json list = ordered_json::array();
        for (const LeaderboardEntry& entry : scores)
            list.push_back({{"Score", entry.Score}, {"ReportedAt", entry.ReportedAt}});
        text += separator + ordered_json(id).dump() + ":" + list.dump();
        separator = ",";
    }
    text += "}}";
    // Only a record read near the cap and grown since comes here; the old file stays.
    if (text.size() > MAX_JSON_BYTES)
        throw GameServiceRecordError(TooLong("the record"));
    return text;
}

GameServiceRecord GameServiceRecord::FromJson(const std::string& text) {
    if (text.size() > MAX_JSON_BYTES)
        throw GameServiceRecordError(TooLong("the text"));
    // A syntax error, a missing key or a wrong type raises a library exception, which the handler
    // below turns into GameServiceRecordError. The errors thrown directly in this block are not
    // library exceptions and pass through unchanged.
    try {
        // Sorted maps, not insertion-ordered ones: a text of many keys reads in n log n.
        const nlohmann::json json = nlohmann::json::parse(text);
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
            // Sorted once, not inserted one by one: equal scores keep the file's order, as
            // AddScore keeps the order of reports.
            std::vector<LeaderboardEntry> entries;
            entries.reserve(scores.size());
            for (const auto& entry : scores) {
                entries.push_back({WholeNumber<int64_t>(entry, "Score"),
                                   WholeNumber<int64_t>(entry, "ReportedAt")});
            }
            std::stable_sort(entries.begin(), entries.end(), BetterFirst);
            // The cut must follow the sort: it then keeps the best scores rather than the first
            // ones in the file.
            if (entries.size() > MAX_SCORES)
                entries.resize(MAX_SCORES);
            record.Leaderboards[id] = std::move(entries);
        }
        return record;
    } catch (const nlohmann::json::exception& error) {
        throw GameServiceRecordError(error.what());
    }
}

}  // namespace hexaflip
