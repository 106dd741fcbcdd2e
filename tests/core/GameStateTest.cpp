/*
 * Checks the saved progress record: its fresh values, its text form, how it reads plain,
 * encrypted, older and damaged texts, and its rules for scores, stars and levels. The fixture
 * fixes the clock before a record is made, because a fresh record takes its times from it, and
 * installs a recording sink for what SaveScore and UnlockLevel report. Round trips write
 * UnusualRecord, read it into a fresh record and compare the two with ExpectSameRecord, so a
 * skipped field shows up as a default. Calls count levels from 1, while LevelScore and LevelStars
 * are indexed from 0.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RecordingReports.h"
#include "platform/GameServiceReports.h"
#include "platform/PlayServiceId.h"
#include "progress/Crypto.h"
#include "progress/GameState.h"
#include "progress/OleDate.h"

namespace hexaflip {
namespace {

// Members are built in this order and destroyed in reverse, so the sink exists before the guard
// that installs it and outlives that guard. 46014.25 is an OLE date, whole days with the time as a
// fraction: 06:00.
class GameStateTest : public testing::Test {
  protected:
    ScopedOleClock clock{46014.25};
    RecordingReports reports;
    ScopedGameServiceReports installed{reports};
};

TEST_F(GameStateTest, FreshRecord) {
    const GameState state;
    EXPECT_EQ(state.UnlockedLevels, 1);
    EXPECT_EQ(state.CurrentLevel, 1);
    EXPECT_EQ(state.Diamonds, 0.0);
    EXPECT_TRUE(state.Music);
    EXPECT_TRUE(state.SoundFx);
    EXPECT_TRUE(state.Notifications);
    EXPECT_FALSE(state.GameStarted);
    EXPECT_EQ(state.GameStartedTime, 46014.25);
    EXPECT_EQ(state.Hearts, 3);
    EXPECT_EQ(state.MaxHearts, 3);
    EXPECT_EQ(state.TimeToRefill, 46014.25);
    EXPECT_EQ(state.GetHighScore(), 0);
    EXPECT_EQ(state.GetScore(500), 0);
    EXPECT_EQ(state.Version, 1.1f);
}

TEST_F(GameStateTest, JsonIsCompactWithKeysInDeclarationOrder) {
    GameState state;
    state.LevelScore[0] = 7;
    // Holds LEVEL_COUNT - 1 zeros, because the first element is written apart: 7 for the scores, 0
    // for the stars.
    const std::string zeros = [] {
        std::string text;
        for (int i = 1; i < GameState::LEVEL_COUNT; ++i) {
            text += ",0";
        }
        return text;
    }();
    // The whole text is compared, so key order, spacing and number format all count: Diamonds
    // keeps its decimal, and the float Version prints as 1.1, not as the longer 1.1000000238 of
    // its double value.
    EXPECT_EQ(state.ToJsonString(false),
              "{\"UnlockedLevels\":1,\"CurrentLevel\":1,\"Diamonds\":0.0,\"Music\":true,"
              "\"SoundFx\":true,\"Notifications\":true,\"GameStarted\":false,"
              "\"GameStartedTime\":46014.25,\"Hearts\":3,\"MaxHearts\":3,"
              "\"TimeToRefill\":46014.25,\"LevelScore\":[7" +
                  zeros + "],\"LevelStars\":[0" + zeros +
                  "],\"MusicVolume\":1.0,\"SoundVolume\":1.0,\"FastComputer\":false,"
                  "\"FullScreen\":false,\"ReducedMotion\":false,\"Language\":\"\","
                  "\"Version\":1.1}");
    // Holds only because encrypting the same text twice gives the same result.
    EXPECT_EQ(state.ToJsonString(true), Crypto::EncryptString(state.ToJsonString(false)));
}

// Every field but Version differs from a fresh record, so one lost on the way cannot hide behind
// its default. Some values are hard to carry: 0.1 + 0.2 is 0.30000000000000004 and needs 17
// digits, and level 500 holds the largest int32_t. Language has to be one the reader accepts, or
// it would be reset.
GameState UnusualRecord() {
    GameState state;
    state.UnlockedLevels = 42;
    state.CurrentLevel = 17;
    state.Diamonds = 0.1 + 0.2;
    state.Music = false;
    state.SoundFx = false;
    state.Notifications = false;
    state.GameStarted = true;
    state.GameStartedTime = 46014.123456789012;
    state.Hearts = 0;
    state.MaxHearts = 5;
    state.TimeToRefill = 46014.987654321098;
    state.LevelScore[0] = 100;
    state.LevelScore[499] = std::numeric_limits<int32_t>::max();
    state.LevelScore[250] = -3;
    state.LevelStars[0] = 3;
    state.LevelStars[499] = 1;
    state.MusicVolume = 0.35f;
    state.SoundVolume = 0;
    state.FastComputer = true;
    state.FullScreen = true;
    state.ReducedMotion = true;
    state.Language = "pt_BR";
    return state;
}

// Floats are compared without a tolerance, since a round trip must be exact. A field not listed
// here goes unchecked in the tests that rely on this helper.
void ExpectSameRecord(const GameState& a, const GameState& b) {
    EXPECT_EQ(a.UnlockedLevels, b.UnlockedLevels);
    EXPECT_EQ(a.CurrentLevel, b.CurrentLevel);
    EXPECT_EQ(a.Diamonds, b.Diamonds);
    EXPECT_EQ(a.Music, b.Music);
    EXPECT_EQ(a.SoundFx, b.SoundFx);
    EXPECT_EQ(a.Notifications, b.Notifications);
    EXPECT_EQ(a.GameStarted, b.GameStarted);
    EXPECT_EQ(a.GameStartedTime, b.GameStartedTime);
    EXPECT_EQ(a.Hearts, b.Hearts);
    EXPECT_EQ(a.MaxHearts, b.MaxHearts);
    EXPECT_EQ(a.TimeToRefill, b.TimeToRefill);
    EXPECT_EQ(a.LevelScore, b.LevelScore);
    EXPECT_EQ(a.LevelStars, b.LevelStars);
    EXPECT_EQ(a.MusicVolume, b.MusicVolume);
    EXPECT_EQ(a.SoundVolume, b.SoundVolume);
    EXPECT_EQ(a.FastComputer, b.FastComputer);
    EXPECT_EQ(a.FullScreen, b.FullScreen);
    EXPECT_EQ(a.ReducedMotion, b.ReducedMotion);
    EXPECT_EQ(a.Language, b.Language);
    EXPECT_EQ(a.Version, b.Version);
}

// SaveStars brings its value into 0 to 3 and keeps the larger one, so the total is 2 + 3 + 0 = 5.
// Reading treats the range differently: a stored 9 becomes 0, where SaveStars would make it 3.
TEST_F(GameStateTest, StarsKeepTheBestWithinTheirRangeAndLoadWithoutTheirKey) {
    GameState state;
    state.SaveStars(4, 2);
    state.SaveStars(4, 1);  // a worse game keeps the better stars
    state.SaveStars(9, 7);  // beyond three is three
    state.SaveStars(10, -1);
    EXPECT_EQ(state.GetStars(4), 2);
    EXPECT_EQ(state.GetStars(9), 3);
    EXPECT_EQ(state.GetStars(10), 0);
    EXPECT_EQ(state.TotalStars(), 5);
    EXPECT_THROW(state.SaveStars(0, 1), std::out_of_range);

    // A record from before the stars: the same version, no key; it loads, with none.
    GameState old;
    old.FromJsonFile("{\"UnlockedLevels\":5,\"LevelScore\":[40,30],\"Version\":1.1}");
    EXPECT_EQ(old.UnlockedLevels, 5);
    EXPECT_EQ(old.GetScore(1), 40);
    EXPECT_EQ(old.TotalStars(), 0);
    // What this build writes, an older one reads: it passes over the key it does not know, as
    // this one passes over a key from a later build.
    GameState later;
    later.FromJsonFile("{\"UnlockedLevels\":6,\"LevelTrophies\":[1],\"Version\":1.1}");
    EXPECT_EQ(later.UnlockedLevels, 6);
    // Stored stars out of their range count as none; the others are kept.
    GameState damaged;
    damaged.FromJsonFile("{\"LevelStars\":[3,9,-2,1],\"Version\":1.1}");
    EXPECT_EQ(damaged.GetStars(1), 3);
    EXPECT_EQ(damaged.GetStars(2), 0);
    EXPECT_EQ(damaged.GetStars(3), 0);
    EXPECT_EQ(damaged.GetStars(4), 1);
}

TEST_F(GameStateTest, EveryFieldReadsBackExactlyFromPlainAndEncryptedText) {
    const GameState written = UnusualRecord();
    for (bool encrypt : {false, true}) {
        clock.AdvanceSeconds(60);  // the reading record's fresh times differ
        GameState read;
        read.FromJsonFile(written.ToJsonString(encrypt));
        ExpectSameRecord(read, written);
    }
}

// The values other than 1.1f also go through the path for another version, and Version still comes
// back as written. The text is parsed as a double and then narrowed, so it needs enough digits to
// land on the same float, from the smallest subnormal to the largest value.
TEST_F(GameStateTest, EveryFloatVersionReadsBackAsTheSameFloat) {
    const float versions[] = {1.1f,
                              1.0f,
                              0.1f,
                              2.7182817f,
                              1e-45f,  // the smallest subnormal
                              std::numeric_limits<float>::max(),
                              -16777216.0f,
                              0.3f};
    for (float version : versions) {
        GameState state;
        state.Version = version;
        const auto json = nlohmann::json::parse(state.ToJsonString(false));
        EXPECT_EQ(static_cast<float>(json["Version"].get<double>()), version) << version;
        GameState read;
        read.FromJsonFile(state.ToJsonString(false));
        EXPECT_EQ(read.Version, version);
    }
}

TEST_F(GameStateTest, SameVersionOverwritesOnlyTheKeysPresent) {
    GameState state;
    state.FromJsonFile("{\"Hearts\":1,\"Music\":false,\"Unknown\":5,\"Version\":1.1}");
    EXPECT_EQ(state.Hearts, 1);
    EXPECT_FALSE(state.Music);
    EXPECT_EQ(state.UnlockedLevels, 1);
    EXPECT_TRUE(state.SoundFx);
    EXPECT_EQ(state.TimeToRefill, 46014.25);
}

TEST_F(GameStateTest, SettingsOfAnOlderSaveKeepTheirDefaultsAndVolumesStayInRange) {
    GameState older;
    older.FromJsonFile("{\"Music\":false,\"Version\":1.1}");
    EXPECT_EQ(older.MusicVolume, 1.0f);
    EXPECT_EQ(older.SoundVolume, 1.0f);
    EXPECT_FALSE(older.FastComputer);
    EXPECT_FALSE(older.FullScreen);
    EXPECT_FALSE(older.ReducedMotion);
    EXPECT_EQ(older.Language, "");

    GameState loud;
    loud.FromJsonFile("{\"MusicVolume\":7.5,\"SoundVolume\":-2,\"Version\":1.1}");
    EXPECT_EQ(loud.MusicVolume, 1.0f);
    EXPECT_EQ(loud.SoundVolume, 0.0f);

    // A language no longer shipped, a damaged entry or a path follows the system again.
    for (const char* language : {"\"ru\"", "\"xx\"", "\"../../etc\"", "3", "\"de_DE\""}) {
        GameState record;
        record.FromJsonFile(std::string("{\"Language\":") + language + ",\"Version\":1.1}");
        // A Language that cannot be used falls back instead of failing. Even the number 3 gets
        // through this way, while a wrong type in Hearts makes the whole read throw.
        EXPECT_EQ(record.Language, std::string(language) == "\"ru\"" ? "ru" : "") << language;
    }
}

// Of 600 stored scores the first 500 are kept, and their sum is 500 * 501 / 2 = 125250.
TEST_F(GameStateTest, StoredScoresOfAnotherLengthArePaddedOrCut) {
    for (const char* version : {"1.1", "1.0"}) {  // both the same-version and the migration path
        std::string longList = "[1";
        for (int i = 2; i <= 600; ++i) {
            longList += "," + std::to_string(i);
        }
        longList += "]";
        GameState longRecord;
        longRecord.FromJsonFile(std::string("{\"LevelScore\":") + longList +
                                ",\"Version\":" + version + "}");
        EXPECT_EQ(longRecord.GetScore(1), 1) << version;
        EXPECT_EQ(longRecord.GetScore(500), 500) << version;
        EXPECT_EQ(longRecord.GetHighScore(), 500 * 501 / 2) << version;

        GameState shortRecord;
        // The nines show that a list in the text replaces the whole array: level 3 must become 0,
        // not keep its 9.
        shortRecord.LevelScore.fill(9);
        shortRecord.FromJsonFile(std::string("{\"LevelScore\":[5,6],\"Version\":") + version + "}");
        EXPECT_EQ(shortRecord.GetScore(2), 6) << version;
        EXPECT_EQ(shortRecord.GetScore(3), 0) << version;
        EXPECT_EQ(shortRecord.GetScore(500), 0) << version;
    }
}

TEST_F(GameStateTest, AnotherVersionIsCarriedOverFieldByField) {
    GameState old = UnusualRecord();
    old.Version = 1.0f;
    GameState state;
    state.FromJsonFile(old.ToJsonString(true));
    ExpectSameRecord(state, old);  // Version too: the save file's Load sets it back

    // Keys the old record lacks keep the fresh values.
    GameState sparse;
    sparse.FromJsonFile("{\"UnlockedLevels\":9,\"Version\":0.9}");
    EXPECT_EQ(sparse.UnlockedLevels, 9);
    EXPECT_EQ(sparse.Hearts, 3);
    EXPECT_TRUE(sparse.Music);
    EXPECT_EQ(sparse.GetHighScore(), 0);
    EXPECT_EQ(sparse.Version, 0.9f);
}

// Reading is all or nothing. A text can fail after good keys, as with Version 1.0 followed by a
// bad Hearts, so the values have to be checked before the record changes. 3000000000 exceeds
// int32_t and 1e300 exceeds float. The errors come from different layers, so the loop accepts any
// exception.
TEST_F(GameStateTest, UnreadableTextFailsAndChangesNothing) {
    const char* texts[] = {
        "{not json",
        "{\"Hearts\":3",
        "{}garbage",
        "{\"Hearts\":\"3\"}",
        "{\"Hearts\":1.5}",
        "{\"Hearts\":3000000000}",
        "{\"Hearts\":null}",
        "{\"Music\":1}",
        "{\"Diamonds\":\"many\"}",
        "{\"LevelScore\":5}",
        "{\"LevelScore\":[1,\"x\"]}",
        "{\"LevelScore\":[1,1e20]}",
        "{\"Version\":1e300}",
        "{\"Version\":1.0,\"Hearts\":\"x\"}",
        "not cipher text",
        "",
    };
    for (const char* text : texts) {
        // Starting from unusual values makes a reset to the defaults show up as well as a partial
        // write.
        GameState state = UnusualRecord();
        EXPECT_ANY_THROW(state.FromJsonFile(text)) << text;
        ExpectSameRecord(state, UnusualRecord());
    }
    GameState state;
    EXPECT_THROW(state.FromJsonFile("[1,2]"), CryptoError);  // not "{": taken as cipher text
    // This one decrypts well and fails later, because the plain text is an array and not an
    // object; hence a different error type than for the bare text.
    EXPECT_THROW(state.FromJsonFile(Crypto::EncryptString("[1,2]")), GameStateError);
}

// A number without a fraction is accepted in either form: 2.0 becomes 2, where 1.5 is refused. The
// text has no Version and still loads.
TEST_F(GameStateTest, AnIntegralFloatIsReadAsAnInteger) {
    GameState state;
    state.FromJsonFile("{\"Hearts\":2.0,\"Diamonds\":4}");
    EXPECT_EQ(state.Hearts, 2);
    EXPECT_EQ(state.Diamonds, 4.0);
}

struct TierCase {
    int previousTotal;             // stored as the best score of level 1
    int newBest;                   // a new best for level 2
    std::string_view achievement;  // empty: none
};

class SaveScoreTierTest : public GameStateTest, public testing::WithParamInterface<TierCase> {};

// The new total decides, and one achievement at most goes out however many tiers it passes: 400 +
// 4800 = 5200 reports adept alone, and 400 + 4599 = 4999 is still journeyman. The total is
// reported first, even at 249, where no tier is reached.
TEST_P(SaveScoreTierTest, ReportsTheTotalAndOnlyTheHighestTierReached) {
    const TierCase& c = GetParam();
    GameState state;
    state.LevelScore[0] = c.previousTotal;
    state.SaveScore(2, c.newBest);
    const int total = c.previousTotal + c.newBest;
    std::vector<std::string> expected = {Score(total)};
    if (!c.achievement.empty()) {
        expected.push_back(Unlock(c.achievement));
    }
    EXPECT_EQ(reports.calls, expected);
    EXPECT_EQ(state.GetScore(2), c.newBest);
    EXPECT_EQ(state.GetHighScore(), total);
}

INSTANTIATE_TEST_SUITE_P(
    Tiers, SaveScoreTierTest,
    testing::Values(TierCase{0, 249, {}}, TierCase{0, 250, PlayServiceId::achievement_novice},
                    TierCase{240, 260, PlayServiceId::achievement_apprentice},
                    TierCase{240, 960, PlayServiceId::achievement_journeyman},
                    TierCase{400, 4800, PlayServiceId::achievement_adept},
                    TierCase{400, 4599, PlayServiceId::achievement_journeyman},
                    TierCase{9000, 1000, PlayServiceId::achievement_professional},
                    TierCase{9000, 6000, PlayServiceId::achievement_expert},
                    TierCase{9000, 15999, PlayServiceId::achievement_expert},
                    TierCase{9000, 16000, PlayServiceId::achievement_master},
                    TierCase{0, 1000000, PlayServiceId::achievement_master}));

// LevelScore[4] belongs to level 5. A score equal to the best is no new best: 40 and 39 send
// nothing, 41 is stored and reported.
TEST_F(GameStateTest, SaveScoreKeepsOnlyANewBest) {
    GameState state;
    state.LevelScore[4] = 40;
    state.SaveScore(5, 40);
    state.SaveScore(5, 39);
    EXPECT_EQ(state.GetScore(5), 40);
    EXPECT_TRUE(reports.calls.empty());

    state.SaveScore(5, 41);
    EXPECT_EQ(state.GetScore(5), 41);
    EXPECT_EQ(reports.calls, (std::vector<std::string>{Score(41)}));
}

// SaveScore and GetScore throw for a level outside 1 to 500, and SaveScore does so before it
// reports or stores anything. The two saves at the end check that both outermost levels still
// work.
TEST_F(GameStateTest, LevelsOutsideTheRecordAreRefused) {
    GameState state;
    for (int level : {0, -1, 501}) {
        EXPECT_THROW(state.SaveScore(level, 100), std::out_of_range) << level;
        EXPECT_THROW(state.GetScore(level), std::out_of_range) << level;
    }
    EXPECT_TRUE(reports.calls.empty());
    EXPECT_EQ(state.GetHighScore(), 0);
    state.SaveScore(500, 3);
    state.SaveScore(1, 4);
    EXPECT_EQ(state.GetScore(500), 3);
    EXPECT_EQ(state.GetScore(1), 4);
}

// 500 times 2147483647 is 1073741823500, far beyond 32 bits, so the sum has to run in int64_t.
TEST_F(GameStateTest, HighScoreDoesNotOverflow) {
    GameState state;
    state.LevelScore.fill(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(state.GetHighScore(), int64_t{500} * std::numeric_limits<int32_t>::max());
}

struct UnlockCase {
    int level;
    int unlockedAfter;
    bool reported;
};

// Unlike SaveScore, UnlockLevel does not throw for a level beyond the record: 501 leaves 5 in
// place and reports nothing.
TEST_F(GameStateTest, UnlockLevelAtBelowAndAboveTheBounds) {
    const UnlockCase cases[] = {
        {5, 5, true},   // the same level: confirmed and reported
        {4, 5, false},  // lower: nothing at all
        {-7, 5, false},   {6, 6, true},    {12, 12, true},  // may skip levels
        {500, 500, true}, {501, 5, false},                  // beyond the record
    };
    for (const auto& c : cases) {
        GameState state;
        state.UnlockedLevels = 5;
        // The sink is shared by all cases; without this the calls of earlier cases would be
        // compared with this one's.
        reports.calls.clear();
        state.UnlockLevel(c.level);
        EXPECT_EQ(state.UnlockedLevels, c.unlockedAfter) << c.level;
        EXPECT_EQ(reports.calls, c.reported ? std::vector<std::string>{AlmostThere(c.level)}
                                            : std::vector<std::string>{})
            << c.level;
    }
}

// The next level is open while it is not above UnlockedLevels: from 2 the step to 3 is allowed,
// from 3 the step to 4 is not.
TEST_F(GameStateTest, NextLevel) {
    GameState state;
    state.UnlockedLevels = 3;
    state.CurrentLevel = 2;
    EXPECT_TRUE(state.IsNextLevelUnlocked());
    state.SetNextLevel();
    EXPECT_EQ(state.CurrentLevel, 3);
    EXPECT_FALSE(state.IsNextLevelUnlocked());
    state.SetNextLevel();  // at the last unlocked level: stays
    EXPECT_EQ(state.CurrentLevel, 3);
    EXPECT_EQ(state.PercentUnlocked(), 3);

    state.CurrentLevel = std::numeric_limits<int32_t>::max();  // from a tampered file
    // Adding 1 to the largest int32_t would overflow, which is undefined for signed numbers, so
    // the answer must not depend on that sum in 32 bits. SetNextLevel then pulls the level back to
    // the last unlocked one, 3.
    EXPECT_FALSE(state.IsNextLevelUnlocked());
    state.SetNextLevel();
    EXPECT_EQ(state.CurrentLevel, 3);
}

// Replaces the sink that the fixture installed. The reports go nowhere, while the score and the
// level are stored as usual.
TEST_F(GameStateTest, WithoutASinkReportsAreDropped) {
    GameServiceReports::SetCurrent(nullptr);
    GameState state;
    state.SaveScore(1, 5000);
    state.UnlockLevel(2);
    EXPECT_TRUE(reports.calls.empty());
    EXPECT_EQ(state.GetScore(1), 5000);
    EXPECT_EQ(state.UnlockedLevels, 2);
}

}  // namespace
}  // namespace hexaflip
