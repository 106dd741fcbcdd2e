/*
 * Checks the level files in assets/levels, both as one campaign and file by file. LevelFileNames
 * lists them in sorted order and Campaign parses them in that order, so index i stands for level i
 * + 1 as long as the numbering test holds. The campaign tests look at numbering, opponents,
 * titles, hints and scores across the levels. CampaignLevelTest takes one file name per case and
 * checks that file's text and its way through export and back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "levels/BoardExport.h"
#include "levels/ComputerLevel.h"
#include "levels/LevelCheck.h"
#include "levels/LevelText.h"
#include "platform/GameServiceReports.h"
#include "platform/PlayServiceId.h"
#include "progress/GameState.h"

namespace hexaflip {
namespace {

namespace fs = std::filesystem;

constexpr size_t CAMPAIGN_LEVELS = 300;

fs::path LevelFolder() {
    return fs::path(HEXAFLIP_SOURCE_DIR) / "assets" / "levels";
}

std::vector<std::string> LevelFileNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(LevelFolder())) {
        if (entry.is_regular_file()) {
            names.push_back(entry.path().filename().string());
        }
    }
    // Directory iteration has no fixed order. Sorting by text gives the order of play only because
    // the numbers are padded to three digits: level010 comes after level009, while level10 would
    // come before level9.
    std::sort(names.begin(), names.end());
    return names;
}

// Binary mode keeps the line endings as they are in the file. A file that can't be opened gives an
// empty string, not an error.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<LevelText> Campaign() {
    std::vector<LevelText> levels;
    for (const auto& name : LevelFileNames()) {
        levels.push_back(ReadLevelText(ReadText(LevelFolder() / name)));
    }
    return levels;
}

TEST(CampaignLevelsTest, ThreeHundredFilesNumberedFromOneWithoutGaps) {
    const auto names = LevelFileNames();
    // Stops here on a wrong count. With the right count, a gap or a stray file shifts the names
    // after it, so the comparison below shows where the numbering breaks.
    ASSERT_EQ(names.size(), CAMPAIGN_LEVELS);
    for (size_t i = 0; i < names.size(); ++i) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "level%03zu.txt", i + 1);
        EXPECT_EQ(names[i], expected);
    }
}

TEST(CampaignLevelsTest, StartsWithTheEasiestOpponentAndEndsWithAStrongBoss) {
    const auto levels = Campaign();
    // An assertion that ends the test, since front() and back() on an empty vector are undefined.
    // The one on aiLevel below guards its dereference in the same way.
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.front().aiLevel, 0);
    EXPECT_TRUE(levels.back().isBoss);
    ASSERT_TRUE(levels.back().aiLevel.has_value());
    EXPECT_EQ(OpponentForAiLevel(*levels.back().aiLevel),
              (ComputerOpponent{DifficultyLevel::Hard, /*useMinimax=*/true}));
}

TEST(CampaignLevelsTest, EveryTenthLevelIsABossAndNoOther) {
    const auto levels = Campaign();
    for (size_t i = 0; i < levels.size(); ++i) {
        // Comparing both sides as booleans catches a missing boss as well as an extra one: index 9
        // is level 10 and must be a boss, index 10 must not.
        EXPECT_EQ(levels[i].isBoss, (i + 1) % 10 == 0) << "level " << i + 1;
    }
}

TEST(CampaignLevelsTest, TitlesAreShortAndNoTwoAlike) {
    std::set<std::string> titles;
    for (const LevelText& level : Campaign()) {
        // A short line under the level number on the level select.
        EXPECT_LE(level.title.size(), MAX_LEVEL_TITLE_LENGTH) << level.title;
        // insert reports false in second when the title is already in the set, so the later of two
        // equal titles is the one named.
        EXPECT_TRUE(titles.insert(level.title).second) << level.title;
    }
}

// The computer levels by measured strength (levels ladder): 2, the minimax player at Easy,
// loses to 1, the simple player at Normal; 3 plays exactly as 1.
int StrengthRank(int aiLevel) {
    // Levels run 0, 2, 1 and 3 together, 4, then the rest. Any other number, 5 included, gets the
    // top rank, so a new computer level needs a case of its own here.
    switch (aiLevel) {
        case 0:
            return 0;
        case 2:
            return 1;
        case 1:
        case 3:
            return 2;
        case 4:
            return 3;
        default:
            return 4;
    }
}

TEST(CampaignLevelsTest, TheOpponentNeverWeakensFromOneChapterToTheNext) {
    // Chapters of ten levels: the nine ordinary levels share their opponent, which is never
    // weaker than the chapter's before; the boss may play one step above it.
    const auto levels = Campaign();
    // Rank 0 is the lowest, so the first chapter passes with any opponent.
    int previous = 0;
    for (size_t chapter = 0; chapter * 10 < levels.size(); ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter + 1));
        const size_t end = std::min(levels.size(), chapter * 10 + 10);
        // The chapter's first level sets the rank the others are held to. A level without an
        // opponent counts as 5, rank 4.
        const int usual = StrengthRank(levels[chapter * 10].aiLevel.value_or(5));
        for (size_t i = chapter * 10; i < end; ++i) {
            const int ai = levels[i].aiLevel.value_or(5);
            EXPECT_NE(ai, 3) << "level " << i + 1 << ": it plays as 1";
            const int rank = StrengthRank(ai);
            // If the chapter plays at AI level 2, rank 1, its boss may be 2 again or 1, which is
            // rank 2, but not 4, which is rank 3.
            if (levels[i].isBoss) {
                EXPECT_GE(rank, usual) << "level " << i + 1;
                EXPECT_LE(rank, usual + 1) << "level " << i + 1;
            } else {
                EXPECT_EQ(rank, usual) << "level " << i + 1;
            }
        }
        EXPECT_GE(usual, previous);
        previous = usual;
    }
    // Holds the last chapter's rank by now, so the campaign must end at the top. With no levels at
    // all it would still be 0 and fail.
    EXPECT_EQ(previous, StrengthRank(5));
}

TEST(CampaignLevelsTest, NoTwoLevelsShareTheirCells) {
    std::vector<std::string> texts;
    for (const auto& name : LevelFileNames()) {
        texts.push_back(ReadText(LevelFolder() / name));
    }
    // Only findings marked as refused fail the test; others are passed over.
    for (const CampaignFinding& finding : CheckCampaign(texts)) {
        EXPECT_FALSE(finding.refused) << "level " << finding.level << ": " << finding.text;
    }
}

TEST(CampaignLevelsTest, TheFirstChapterTeachesOnSmallBoardsEachLevelWithItsHint) {
    const auto levels = Campaign();
    ASSERT_GE(levels.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_FALSE(levels[i].hint.empty()) << "level " << i + 1;
        // Compares the number of cells, 91, and not the two sides separately.
        EXPECT_EQ(levels[i].grid.SizeX() * levels[i].grid.SizeY(), 7 * 13) << "level " << i + 1;
    }
}

// Keeps the ids of unlocked achievements and drops the other reports. The ids are copied into
// strings, since a string_view doesn't own its characters, and an id unlocked twice appears once.
class RecordedAchievements : public GameServiceReports {
  public:
    void UnlockAchievement(std::string_view id) override { unlocked.emplace(id); }
    void IncrementAchievement(std::string_view, int) override {}
    void AddScoreToLeaderboard(std::string_view, int64_t) override {}
    std::set<std::string> unlocked;
};

TEST(CampaignLevelsTest, WinningEveryLevelWithTheWholeBoardReachesTheTopScoreTier) {
    RecordedAchievements reports;
    // Declared after reports, so it is destroyed first and never outlasts the object it refers to.
    ScopedGameServiceReports scope(reports);
    GameState state;
    const auto levels = Campaign();
    for (size_t i = 0; i < levels.size(); ++i) {
        // Level numbers start at one. With 300 levels, 30 of them bosses, the scores add up to 270
        // * 100 + 30 * 200 = 33000.
        state.SaveScore(static_cast<int>(i) + 1, levels[i].isBoss ? 200 : 100);
    }
    EXPECT_TRUE(reports.unlocked.contains(std::string(PlayServiceId::achievement_master)));
}

class CampaignLevelTest : public testing::TestWithParam<std::string> {};

TEST_P(CampaignLevelTest, PassesTheLevelCheck) {
    const std::string text = ReadText(LevelFolder() / GetParam());
    EXPECT_EQ(CheckLevelText(text), std::vector<std::string>{});
    // The size and the opponent are written out, never inherited from the previous level.
    EXPECT_TRUE(text.starts_with("#Board ") || text.find("\n#Board ") != std::string::npos);
    // The tag has to begin a line: either the text starts with it or a newline stands right before
    // it. The same letters in the middle of a line don't count.
    EXPECT_TRUE(text.starts_with("#AI ") || text.find("\n#AI ") != std::string::npos);
}

TEST_P(CampaignLevelTest, ExportingItReadsBackTheSameLevel) {
    const LevelText level = ReadLevelText(ReadText(LevelFolder() / GetParam()));
    // A level without an opponent is exported as -1 and must read back without one, as the aiLevel
    // comparison below demands.
    const LevelAttributes attributes{level.title, level.aiLevel.value_or(-1), level.isBoss};
    for (const std::string newline : {"\n", "\r\n"}) {
        const LevelText again =
            ReadLevelText(ExportLevelText(level.grid, attributes, newline), 1, 1);
        EXPECT_EQ(again.grid, level.grid);
        EXPECT_EQ(again.aiLevel, level.aiLevel);
        EXPECT_EQ(again.isBoss, level.isBoss);
        EXPECT_EQ(again.sizeX, level.grid.SizeX());
        EXPECT_EQ(again.sizeY, level.grid.SizeY());
        EXPECT_EQ(again.title, level.title);
    }
}

// GoogleTest allows no dot in a test name, so the extension is cut: level001.txt runs as level001.
INSTANTIATE_TEST_SUITE_P(Levels, CampaignLevelTest, testing::ValuesIn(LevelFileNames()),
                         [](const auto& test) { return fs::path(test.param).stem().string(); });

}  // namespace
}  // namespace hexaflip
