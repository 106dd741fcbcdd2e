// The local game service's record, its JSON, its catalogue of achievements and its texts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/PlayServiceId.h"
#include "platform/desktop/AchievementCatalogue.h"
#include "platform/desktop/GameServiceRecord.h"
#include "platform/desktop/ServiceTexts.h"

namespace hexaflip {
namespace {

constexpr std::string_view BOARD = PlayServiceId::leaderboard_high_score;

std::vector<int64_t> ScoresOf(const GameServiceRecord& record) {
    std::vector<int64_t> scores;
    for (const LeaderboardEntry& entry : record.Scores(BOARD))
        scores.push_back(entry.Score);
    return scores;
}

TEST(GameServiceRecordTest, ScoresStayBestFirstAndEqualOnesInTheOrderReported) {
    struct Case {
        std::vector<int64_t> reported;
        std::vector<int64_t> stored;
    };
    // The index serves as ReportedAt, so each entry has its own time. 9000000000 does not fit 32
    // bits, which checks that a score keeps the full width of int64_t; a negative score is stored
    // like the others.
    const Case cases[] = {
        {{}, {}},
        {{100}, {100}},
        {{100, 300, 200}, {300, 200, 100}},
        {{5, 5, 7, 1}, {7, 5, 5, 1}},
        {{0, -3, 9000000000}, {9000000000, 0, -3}},
    };
    for (const Case& c : cases) {
        GameServiceRecord record;
        for (size_t i = 0; i < c.reported.size(); ++i)
            record.AddScore(BOARD, {c.reported[i], static_cast<int64_t>(i)});
        EXPECT_EQ(ScoresOf(record), c.stored);
    }
    // Two scores of 5, reported at 10 and then at 20: the later one goes behind the earlier.
    GameServiceRecord ties;
    ties.AddScore(BOARD, {5, 10});
    ties.AddScore(BOARD, {5, 20});
    EXPECT_EQ(ties.Scores(BOARD)[0].ReportedAt, 10);
    EXPECT_TRUE(ties.Scores("HXFPLEADERBOARD999").empty());
}

// Of MAX_SCORES + 50 rising scores from 0, the lowest fifty (0 to 49) fall off and 50 is the last
// one kept. The extra 50 reported at 1000 sorts behind its equal and is cut at once, so the entry
// from time 50 stays.
TEST(GameServiceRecordTest, ALeaderboardKeepsItsBestScoresUpToTheCap) {
    const int reported = GameServiceRecord::MAX_SCORES + 50;
    // Rising scores, the worst case of an insertion at the top, and one tie at the cut.
    GameServiceRecord record;
    for (int i = 0; i < reported; ++i)
        record.AddScore(BOARD, {i, i});
    record.AddScore(BOARD, {50, 1000});
    const std::vector<LeaderboardEntry>& kept = record.Scores(BOARD);
    ASSERT_EQ(kept.size(), static_cast<size_t>(GameServiceRecord::MAX_SCORES));
    EXPECT_EQ(kept.front().Score, reported - 1);
    EXPECT_EQ(kept.back().Score, 50);
    EXPECT_EQ(kept.back().ReportedAt, 50) << "of equal scores the earlier one stays";

    // A file holding more (an older version kept them all) is read as its best ones.
    std::string text = R"({"Player":{"Name":"A"},"Achievements":{},"Leaderboards":{"B":[)";
    // The entries are written in rising order, so keeping simply the first MAX_SCORES of them
    // would keep the wrong ones: the reader has to rank before it cuts.
    for (int i = 0; i < reported; ++i)
        text += (i ? "," : "") + std::string(R"({"Score":)") + std::to_string(i) +
                R"(,"ReportedAt":)" + std::to_string(i) + "}";
    text += "]}}";
    const GameServiceRecord read = GameServiceRecord::FromJson(text);
    ASSERT_EQ(read.Scores("B").size(), static_cast<size_t>(GameServiceRecord::MAX_SCORES));
    EXPECT_EQ(read.Scores("B").front().Score, reported - 1);
    EXPECT_EQ(read.Scores("B").back().Score, reported - GameServiceRecord::MAX_SCORES);
}

// The 200 short ids are none of the catalogue's, whose ids have 18 characters, yet they survive
// the round trip: the record keeps achievements it does not know instead of dropping them.
TEST(GameServiceRecordTest, WhatIsWrittenIsNeverLargerThanWhatWasReadNorPastTheCap) {
    // A record as a hand or an older version laid it out, with room between the words.
    std::string text = "{\n  \"Player\": { \"Name\": \"Ana\" },\n  \"Achievements\": {\n";
    for (int i = 0; i < 200; ++i)
        text += (i ? ",\n" : "") + std::string("    \"HXFP") + std::to_string(i) +
                "\": { \"Unlocked\": true, \"UnlockedAt\": 17, \"Steps\": 3 }";
    text += "\n  },\n  \"Leaderboards\": { \"B\": [ { \"Score\": 5, \"ReportedAt\": 1 } ] }\n}";
    const GameServiceRecord read = GameServiceRecord::FromJson(text);
    const std::string written = read.ToJson();
    EXPECT_LT(written.size(), text.size());
    EXPECT_EQ(written.find_first_of(" \n"), std::string::npos) << "compact JSON";
    EXPECT_EQ(GameServiceRecord::FromJson(written), read);

    // Past the cap the reader refuses a text, so the writer never writes one.
    GameServiceRecord huge;
    // The name alone is as long as the cap, so the quotes and keys around it push the text past
    // it. Writing and reading refuse it with the same error.
    huge.PlayerName.assign(GameServiceRecord::MAX_JSON_BYTES, 'a');
    EXPECT_THROW(huge.ToJson(), GameServiceRecordError);
    EXPECT_THROW(GameServiceRecord::FromJson(R"({"Player":{"Name":")" + huge.PlayerName +
                                             R"("},"Achievements":{},"Leaderboards":{}})"),
                 GameServiceRecordError);
}

TEST(GameServiceRecordTest, JsonKeepsEverythingTheRecordHolds) {
    GameServiceRecord record;
    record.PlayerName = "Ana";
    record.Achievements[std::string(PlayServiceId::achievement_novice)] = {true, 1798761600, 0};
    record.Achievements[std::string(PlayServiceId::achievement_almost_there)] = {false, 0, 4};
    record.AddScore(BOARD, {1200, 1798761600});
    record.AddScore(BOARD, {5200, 1798848000});

    const GameServiceRecord back = GameServiceRecord::FromJson(record.ToJson());
    EXPECT_EQ(back.PlayerName, "Ana");
    ASSERT_EQ(back.Achievements.size(), 2u);
    const AchievementState& novice =
        back.Achievements.find(PlayServiceId::achievement_novice)->second;
    EXPECT_TRUE(novice.Unlocked);
    EXPECT_EQ(novice.UnlockedAt, 1798761600);
    EXPECT_EQ(back.Achievements.find(PlayServiceId::achievement_almost_there)->second.Steps, 4);
    // 1200 was added before 5200 but reads back behind it, still with its own time. Writing the
    // copy again must give the same text, so repeated saves do not drift.
    EXPECT_EQ(ScoresOf(back), (std::vector<int64_t>{5200, 1200}));
    EXPECT_EQ(back.Scores(BOARD)[1].ReportedAt, 1798761600);
    EXPECT_EQ(back.ToJson(), record.ToJson());
    EXPECT_EQ(back, record);
}

// The texts go from broken syntax through valid JSON of the wrong shape to a number out of range:
// 1e40 exceeds int64_t. A key left out, such as Player or ReportedAt, counts as damage too and
// gets no default. They all end in GameServiceRecordError, so a caller has one type to catch.
TEST(GameServiceRecordTest, ADamagedTextIsRefused) {
    const char* texts[] = {
        "",
        "{",
        "[]",
        "null",
        R"({"Achievements": {}, "Leaderboards": {}})",
        R"({"Player": {"Name": 7}, "Achievements": {}, "Leaderboards": {}})",
        R"({"Player": {"Name": "A"}, "Achievements": {"X": {"Unlocked": "yes",
            "UnlockedAt": 0, "Steps": 0}}, "Leaderboards": {}})",
        R"({"Player": {"Name": "A"}, "Achievements": {}, "Leaderboards": {"B": 12}})",
        R"({"Player": {"Name": "A"}, "Achievements": {}, "Leaderboards": {"B": [{"Score": 1}]}})",
        R"({"Player": {"Name": "A"}, "Achievements": {}, "Leaderboards": {"B": [{"Score":
            1e40, "ReportedAt": 0}]}})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_THROW(GameServiceRecord::FromJson(text), GameServiceRecordError);
    }
}

TEST(AchievementCatalogueTest, ListsTheThirteenAchievementsOnceEachWithTexts) {
    const std::set<std::string_view> ids = {
        PlayServiceId::achievement_novice,          PlayServiceId::achievement_apprentice,
        PlayServiceId::achievement_journeyman,      PlayServiceId::achievement_adept,
        PlayServiceId::achievement_professional,    PlayServiceId::achievement_expert,
        PlayServiceId::achievement_master,          PlayServiceId::achievement_almost_there,
        PlayServiceId::achievement_dominate,        PlayServiceId::achievement_its_a_draw,
        PlayServiceId::achievement_no_more_no_less, PlayServiceId::achievement_speedy,
        PlayServiceId::achievement_almost,
    };
    // Guards the list above: if two constants had the same text, the set would hold fewer than 13.
    ASSERT_EQ(ids.size(), 13u);
    std::set<std::string_view> listed;
    for (const AchievementInfo& info : AchievementCatalogue()) {
        listed.insert(info.Id);
        EXPECT_FALSE(info.Name.empty());
        EXPECT_FALSE(info.Description.empty());
        EXPECT_EQ(info.Incremental, info.Id == PlayServiceId::achievement_almost_there);
        // The address must be that of the entry itself, which also rules out duplicates: of two
        // entries with one id the lookup could return only one, and this check would fail for the
        // other.
        EXPECT_EQ(FindAchievement(info.Id), &info);
    }
    EXPECT_EQ(listed, ids);
    EXPECT_EQ(FindAchievement(BOARD), nullptr);
    for (std::string_view id : ids)
        EXPECT_EQ(id.size(), 18u) << id;
    EXPECT_EQ(BOARD.size(), 18u);
    EXPECT_EQ(ids.count(BOARD), 0u);
}

// The status texts show a calendar date, and the time zone decides which: west of UTC, 1798761600
// is still 31 Dec 2026. tzset() makes the C library read the changed variable. The environment
// belongs to the whole process, so TearDown puts it back for the tests that follow.
class ServiceTextsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // The text is copied because setenv may invalidate the pointer from getenv. An unset
        // variable is kept apart from a set one, since TearDown has to unset it again.
        savedTz = tz ? std::optional<std::string>(tz) : std::nullopt;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        if (savedTz)
            setenv("TZ", savedTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::optional<std::string> savedTz;
};

// For a plain achievement the steps are ignored, so a null state and a locked one read the same.
// For the incremental one null counts as 0 steps, and the last argument is the total. Once
// unlocked, both show the date, even with Steps at 0.
TEST_F(ServiceTextsTest, StatusShowsTheDateOfAnUnlockOrWhatIsMissing) {
    const AchievementInfo& novice = *FindAchievement(PlayServiceId::achievement_novice);
    const AchievementInfo& levels = *FindAchievement(PlayServiceId::achievement_almost_there);
    const AchievementState unlocked{true, 1798761600, 0};  // 1 Jan 2027, 00:00 UTC
    const AchievementState partly{false, 0, 4};
    struct Case {
        const AchievementInfo& info;
        const AchievementState* state;
        const char* text;
    };
    const Case cases[] = {
        {novice, nullptr, "Locked"},
        {novice, &partly, "Locked"},
        {novice, &unlocked, "Unlocked 01 Jan 2027"},
        {levels, nullptr, "0 of 10 levels"},
        {levels, &partly, "4 of 10 levels"},
        {levels, &unlocked, "Unlocked 01 Jan 2027"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AchievementStatus(c.info, c.state, 10), c.text);
}

TEST_F(ServiceTextsTest, SummaryCountsTheUnlockedOnes) {
    GameServiceRecord record;
    EXPECT_EQ(UnlockedSummary(record), "0 of 13 unlocked");
    record.Achievements[std::string(PlayServiceId::achievement_novice)] = {true, 1, 0};
    record.Achievements[std::string(PlayServiceId::achievement_almost)] = {true, 2, 0};
    // Nine steps without the unlock do not count, hence 2 in the summary.
    record.Achievements[std::string(PlayServiceId::achievement_almost_there)] = {false, 0, 9};
    EXPECT_EQ(UnlockedSummary(record), "2 of 13 unlocked");
}

}  // namespace
}  // namespace hexaflip
