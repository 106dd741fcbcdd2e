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
    std::sort(names.begin(), names.end());
    return names;
}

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
    ASSERT_EQ(names.size(), CAMPAIGN_LEVELS);
    for (size_t i = 0; i < names.size(); ++i) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "level%03zu.txt", i + 1);
        EXPECT_EQ(names[i], expected);
    }
}

TEST(CampaignLevelsTest, StartsWithTheEasiestOpponentAndEndsWithAStrongBoss) {
    const auto levels = Campaign();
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
        EXPECT_EQ(levels[i].isBoss, (i + 1) % 10 == 0) << "level " << i + 1;
    }
}

TEST(CampaignLevelsTest, TitlesAreShortAndNoTwoAlike) {
    std::set<std::string> titles;
    for (const LevelText& level : Campaign()) {
        // A short line under the level number on the level select.
        EXPECT_LE(level.title.size(), MAX_LEVEL_TITLE_LENGTH) << level.title;
        EXPECT_TRUE(titles.insert(level.title).second) << level.title;
    }
}

TEST(CampaignLevelsTest, TheComputerLevelRisesThroughTheTable) {
    // Chapter by chapter of ten levels, the usual opponent never weakens.
    const auto levels = Campaign();
    int previous = 0;
    for (size_t chapter = 0; chapter * 10 < levels.size(); ++chapter) {
        std::vector<int> ai;
        for (size_t i = chapter * 10; i < std::min(levels.size(), chapter * 10 + 10); ++i) {
            ai.push_back(levels[i].aiLevel.value_or(-1));
        }
        std::sort(ai.begin(), ai.end());
        const int usual = ai[ai.size() / 2];
        EXPECT_GE(usual, previous) << "chapter " << chapter + 1;
        previous = usual;
    }
    EXPECT_EQ(previous, 5);
}

class RecordedAchievements : public GameServiceReports {
  public:
    void UnlockAchievement(std::string_view id) override { unlocked.emplace(id); }
    void IncrementAchievement(std::string_view, int) override {}
    void AddScoreToLeaderboard(std::string_view, int64_t) override {}
    std::set<std::string> unlocked;
};

TEST(CampaignLevelsTest, WinningEveryLevelWithTheWholeBoardReachesTheTopScoreTier) {
    RecordedAchievements reports;
    ScopedGameServiceReports scope(reports);
    GameState state;
    const auto levels = Campaign();
    for (size_t i = 0; i < levels.size(); ++i) {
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
    EXPECT_TRUE(text.starts_with("#AI ") || text.find("\n#AI ") != std::string::npos);
}

TEST_P(CampaignLevelTest, ExportingItReadsBackTheSameLevel) {
    const LevelText level = ReadLevelText(ReadText(LevelFolder() / GetParam()));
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

INSTANTIATE_TEST_SUITE_P(Levels, CampaignLevelTest, testing::ValuesIn(LevelFileNames()),
                         [](const auto& test) { return fs::path(test.param).stem().string(); });

}  // namespace
}  // namespace hexaflip
