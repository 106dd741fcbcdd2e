#include "progress/GameState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <numeric>

#include "platform/GameServiceReports.h"
#include "platform/PlayServiceId.h"
#include "progress/Crypto.h"
#include "progress/OleDate.h"
#include "text/Languages.h"

namespace hexaflip {
namespace {

using Json = nlohmann::ordered_json;

struct ScoreTier {
    int64_t total;
    std::string_view achievement;
};

// Highest first: a new best unlocks only the highest tier its total reaches.
constexpr ScoreTier SCORE_TIERS[] = {
    {25000, PlayServiceId::achievement_master},       {15000, PlayServiceId::achievement_expert},
    {10000, PlayServiceId::achievement_professional}, {5000, PlayServiceId::achievement_adept},
    {1000, PlayServiceId::achievement_journeyman},    {500, PlayServiceId::achievement_apprentice},
    {250, PlayServiceId::achievement_novice},
};

// SaveScore and GetScore both reach LevelScore through here, so level 1 maps to index 0 and a
// level outside the range throws before the array is touched.
size_t ScoreIndex(int level) {
    if (level < 1 || level > GameState::LEVEL_COUNT) {
        throw std::out_of_range("level " + std::to_string(level) + " is outside 1 to " +
                                std::to_string(GameState::LEVEL_COUNT));
    }
    return static_cast<size_t>(level - 1);
}

// The shortest decimal text of the float (the fewest significant digits that read back to the
// same float; nine always do), as the double the JSON writer prints.
double FloatForJson(float value) {
    constexpr int FLOAT_ROUND_TRIP_DIGITS = std::numeric_limits<float>::max_digits10;
    for (int digits = 1; digits <= FLOAT_ROUND_TRIP_DIGITS; ++digits) {
        char text[32];
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        const double shortest = std::strtod(text, nullptr);
        if (static_cast<float>(shortest) == value) {
            return shortest;
        }
    }
    return static_cast<double>(value);
}

[[noreturn]] void WrongValue(const char* key, const char* expected) {
    throw GameStateError(std::string("save record: \"") + key + "\" is not " + expected);
}

// Accepts any JSON number that is whole and fits: 5 and 5.0 pass, 5.5 and 3000000000 do not.
// Branches that find no fitting value fall through to the error at the end.
int32_t ReadInt32(const Json& value, const char* key) {
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    // Must be tested first: the library's is_number_integer is also true for unsigned values, and
    // a huge one read as int64 would turn negative.
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (number <= static_cast<uint64_t>(high)) {
            return static_cast<int32_t>(number);
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        if (number >= low && number <= high) {
            return static_cast<int32_t>(number);
        }
    } else if (value.is_number_float()) {
        const auto number = value.get<double>();
        if (number == std::trunc(number) && number >= low && number <= high) {
            return static_cast<int32_t>(number);
        }
    }
    WrongValue(key, "a 32-bit integer");
}

double ReadDouble(const Json& value, const char* key) {
    if (!value.is_number()) {
        WrongValue(key, "a number");
    }
    return value.get<double>();
}

float ReadFloat(const Json& value, const char* key) {
    // Numbers up to the midpoint between the largest float and 2^128 round to a finite float.
    static const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    const double number = ReadDouble(value, key);
    // Written as a negated comparison so that a NaN is refused too.
    if (!(std::fabs(number) < limit)) {
        WrongValue(key, "a single-precision number");
    }
    return static_cast<float>(number);
}

// A volume out of range is brought within 0 ... 1 rather than refusing the whole record.
float ReadVolume(const Json& value, const char* key) {
    return std::clamp(ReadFloat(value, key), 0.0f, 1.0f);
}

bool ReadBool(const Json& value, const char* key) {
    if (!value.is_boolean()) {
        WrongValue(key, "true or false");
    }
    return value.get<bool>();
}

// A language the game no longer ships (or a damaged entry) follows the system again.
std::string ReadLanguage(const Json& value, const char*) {
    if (!value.is_string())
        return {};
    const std::string code = value.get<std::string>();
    return text::ShippedLanguage(code) == code ? code : std::string();
}

// A stored array of another length is cut to, or padded with zeros to, the 500 levels, so that
// no level number reads outside it.
std::array<int32_t, GameState::LEVEL_COUNT> ReadLevelArray(const Json& value, const char* key) {
    if (!value.is_array()) {
        WrongValue(key, "an array");
    }
    std::array<int32_t, GameState::LEVEL_COUNT> entries{};
    const size_t count = std::min(value.size(), entries.size());
    for (size_t i = 0; i < count; ++i) {
        entries[i] = ReadInt32(value[i], key);
    }
    return entries;
}

// Stars out of their range would make the total and the cards lie: they count as none.
std::array<int32_t, GameState::LEVEL_COUNT> ReadLevelStars(const Json& value, const char* key) {
    std::array<int32_t, GameState::LEVEL_COUNT> stars = ReadLevelArray(value, key);
    for (int32_t& entry : stars) {
        entry = entry >= 0 && entry <= GameState::MAX_STARS ? entry : 0;
    }
    return stars;
}

// Overwrites the fields whose keys the object holds; the others keep their values.
void ReadKeysPresent(const Json& json, GameState& state) {
    const auto read = [&json](const char* key, auto& field, auto reader) {
        if (const auto found = json.find(key); found != json.end()) {
            field = reader(*found, key);
        }
    };
    read("UnlockedLevels", state.UnlockedLevels, ReadInt32);
    read("CurrentLevel", state.CurrentLevel, ReadInt32);
    read("Diamonds", state.Diamonds, ReadDouble);
    read("Music", state.Music, ReadBool);
    read("SoundFx", state.SoundFx, ReadBool);
    read("Notifications", state.Notifications, ReadBool);
    read("GameStarted", state.GameStarted, ReadBool);
    read("GameStartedTime", state.GameStartedTime, ReadDouble);
    read("Hearts", state.Hearts, ReadInt32);
    read("MaxHearts", state.MaxHearts, ReadInt32);
    read("TimeToRefill", state.TimeToRefill, ReadDouble);
    read("LevelScore", state.LevelScore, ReadLevelArray);
    read("LevelStars", state.LevelStars, ReadLevelStars);
    read("MusicVolume", state.MusicVolume, ReadVolume);
    read("SoundVolume", state.SoundVolume, ReadVolume);
    read("FastComputer", state.FastComputer, ReadBool);
    read("FullScreen", state.FullScreen, ReadBool);
    read("ReducedMotion", state.ReducedMotion, ReadBool);
    read("Language", state.Language, ReadLanguage);
    read("Version", state.Version, ReadFloat);
}

}  // namespace

GameState::GameState() : GameStartedTime(OleDate::Now()), TimeToRefill(OleDate::Now()) {}

// Keeps the best score per level. An equal or lower score returns before anything is reported.
void GameState::SaveScore(int level, int score) {
    const size_t index = ScoreIndex(level);
    if (LevelScore[index] >= score) {
        return;
    }
    // Stored before the sum is taken, so the reported total includes the new score.
    LevelScore[index] = score;
    const int64_t total = GetHighScore();
    auto& reports = GameServiceReports::Current();
    reports.AddScoreToLeaderboard(PlayServiceId::leaderboard_high_score, total);
    // A total of 1200 fails the tiers from 25000 down to 5000, matches 1000 and stops there, so
    // 500 and 250 are not reported.
    for (const auto& tier : SCORE_TIERS) {
        if (total >= tier.total) {
            reports.UnlockAchievement(tier.achievement);
            break;
        }
    }
}

int GameState::GetScore(int level) const {
    return LevelScore[ScoreIndex(level)];
}

void GameState::SaveStars(int level, int stars) {
    int32_t& best = LevelStars[ScoreIndex(level)];
    best = std::max(best, std::clamp(stars, 0, MAX_STARS));
}

int GameState::GetStars(int level) const {
    return LevelStars[ScoreIndex(level)];
}

int GameState::TotalStars() const {
    return std::accumulate(LevelStars.begin(), LevelStars.end(), 0);
}

int64_t GameState::GetHighScore() const {
    // The 64-bit start value makes the whole sum 64-bit; 500 scores of 32 bits can exceed an int.
    return std::accumulate(LevelScore.begin(), LevelScore.end(), int64_t{0});
}

// Never lowers the unlocked level. The level already reached passes the test, so it is reported
// again.
void GameState::UnlockLevel(int level) {
    if (level > LEVEL_COUNT || level < UnlockedLevels) {
        return;
    }
    UnlockedLevels = level;
    GameServiceReports::Current().IncrementAchievement(PlayServiceId::achievement_almost_there,
                                                       level);
}

// Moves one level on, but not past the unlocked ones: with 7 unlocked, 6 becomes 7 and 7 stays 7.
void GameState::SetNextLevel() {
    // In 64 bits: a stored CurrentLevel may be the largest int32.
    CurrentLevel =
        static_cast<int32_t>(std::min<int64_t>(UnlockedLevels, int64_t{CurrentLevel} + 1));
}

bool GameState::IsNextLevelUnlocked() const {
    return int64_t{UnlockedLevels} >= int64_t{CurrentLevel} + 1;
}

std::string GameState::ToJsonString(bool encrypt) const {
    Json json;
    json["UnlockedLevels"] = UnlockedLevels;
    json["CurrentLevel"] = CurrentLevel;
    json["Diamonds"] = Diamonds;
    json["Music"] = Music;
    json["SoundFx"] = SoundFx;
    json["Notifications"] = Notifications;
    json["GameStarted"] = GameStarted;
    json["GameStartedTime"] = GameStartedTime;
    json["Hearts"] = Hearts;
    json["MaxHearts"] = MaxHearts;
    json["TimeToRefill"] = TimeToRefill;
    json["LevelScore"] = LevelScore;
    json["LevelStars"] = LevelStars;
    json["MusicVolume"] = FloatForJson(MusicVolume);
    json["SoundVolume"] = FloatForJson(SoundVolume);
    json["FastComputer"] = FastComputer;
    json["FullScreen"] = FullScreen;
    json["ReducedMotion"] = ReducedMotion;
    json["Language"] = Language;
    json["Version"] = FloatForJson(Version);
    const std::string text = json.dump();
    return encrypt ? Crypto::EncryptString(text) : text;
}

void GameState::ClampLoaded(int levelCount) {
    const int32_t levels = std::clamp(levelCount, 1, LEVEL_COUNT);
    MaxHearts = std::clamp(MaxHearts, 1, MAX_SANE_HEARTS);
    Hearts = std::clamp(Hearts, 0, MaxHearts);
    UnlockedLevels = std::clamp(UnlockedLevels, 1, levels);
    // Only an open level can be the current one: a locked one would be played, and its win
    // would unlock every level up to the one after it.
    CurrentLevel = std::clamp(CurrentLevel, 1, UnlockedLevels);
}

void GameState::FromJsonFile(const std::string& file) {
    // Base64 has no brace, so an opening one marks plain JSON. Text with white space before the
    // brace is taken as encrypted.
    const std::string text = file.starts_with("{") ? file : Crypto::DecryptString(file);
    const Json json = Json::parse(text);
    if (!json.is_object()) {
        throw GameStateError("save record: the JSON text is not an object");
    }
    // Reading into a fresh record first means that a bad value throws while this object is still
    // unchanged.
    GameState stored;
    ReadKeysPresent(json, stored);
    // Exact comparison works because FloatForJson writes a number that reads back to the same
    // float. A record without the key keeps the fresh record's version.
    if (stored.Version == Version) {
        // Same layout: keys that the record lacks keep this object's current values. These readers
        // have already accepted the same JSON, so no bad value can stop them halfway.
        ReadKeysPresent(json, *this);
        return;
    }
    // A record of another layout: the keys it lacks take a fresh record's values, not this one's.
    *this = stored;
}

}  // namespace hexaflip
