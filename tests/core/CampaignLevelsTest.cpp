#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board/BoardGeometry.h"
#include "levels/ComputerLevel.h"
#include "levels/LevelText.h"

namespace hexaflip {
namespace {

namespace fs = std::filesystem;

fs::path LevelFolder() {
    return fs::path(HEXAFLIP_SOURCE_DIR) / "assets" / "levels";
}

std::vector<std::string> LevelFileNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(LevelFolder())) {
        names.push_back(entry.path().filename().string());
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

bool IsPiece(CellType type) {
    return type == CellType::Player1 || type == CellType::Player2;
}

bool HasLegalMove(const CellGrid& grid, CellType side) {
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            if (grid.At(x, y) != side) {
                continue;
            }
            for (int dx = -2; dx <= 2; ++dx) {
                for (int dy = -4; dy <= 4; ++dy) {
                    const bool step = IsCloneOffset(dx, dy) || IsJumpOffset(dx, dy);
                    if (step && grid.Contains(x + dx, y + dy) &&
                        grid.At(x + dx, y + dy) == CellType::Empty) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

// Cells that no piece can ever reach by clone or jump steps would leave the game without an end.
int UnreachableOpenCells(const CellGrid& grid) {
    CellGrid reached(grid.SizeX(), grid.SizeY());
    std::deque<std::pair<int, int>> frontier;
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            if (IsPiece(grid.At(x, y))) {
                reached.Set(x, y, CellType::Player1);
                frontier.emplace_back(x, y);
            }
        }
    }
    while (!frontier.empty()) {
        const auto [x, y] = frontier.front();
        frontier.pop_front();
        auto visit = [&](Offset offset) {
            const int nx = x + offset.dx, ny = y + offset.dy;
            if (grid.Contains(nx, ny) && grid.At(nx, ny) != CellType::Blocker &&
                reached.At(nx, ny) == CellType::Empty) {
                reached.Set(nx, ny, CellType::Player1);
                frontier.emplace_back(nx, ny);
            }
        };
        std::for_each(CLONE_OFFSETS.begin(), CLONE_OFFSETS.end(), visit);
        std::for_each(JUMP_OFFSETS.begin(), JUMP_OFFSETS.end(), visit);
    }
    int unreachable = 0;
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            if (grid.At(x, y) != CellType::Blocker && reached.At(x, y) == CellType::Empty) {
                ++unreachable;
            }
        }
    }
    return unreachable;
}

TEST(CampaignLevelsTest, FilesAreNumberedFromOneWithoutGaps) {
    const auto names = LevelFileNames();
    ASSERT_FALSE(names.empty());
    for (size_t i = 0; i < names.size(); ++i) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "level%02zu.txt", i + 1);
        EXPECT_EQ(names[i], expected);
    }
}

TEST(CampaignLevelsTest, StartsWithTheEasiestOpponentAndEndsWithAStrongBoss) {
    const auto names = LevelFileNames();
    ASSERT_FALSE(names.empty());
    const LevelText first = ReadLevelText(ReadText(LevelFolder() / names.front()));
    const LevelText last = ReadLevelText(ReadText(LevelFolder() / names.back()));
    EXPECT_EQ(first.aiLevel, 0);
    EXPECT_TRUE(last.isBoss);
    ASSERT_TRUE(last.aiLevel.has_value());
    EXPECT_EQ(OpponentForAiLevel(*last.aiLevel),
              (ComputerOpponent{DifficultyLevel::Hard, /*useMinimax=*/true}));
}

class CampaignLevelTest : public testing::TestWithParam<std::string> {};

TEST_P(CampaignLevelTest, IsAPlayableBoard) {
    const std::string text = ReadText(LevelFolder() / GetParam());
    // The size and the opponent are written out, never inherited from the previous level.
    EXPECT_TRUE(text.starts_with("#Board ") || text.find("\n#Board ") != std::string::npos);
    EXPECT_TRUE(text.starts_with("#AI ") || text.find("\n#AI ") != std::string::npos);

    const LevelText level = ReadLevelText(text, 1, 1);
    const CellGrid& grid = level.grid;
    EXPECT_TRUE(grid.SizeX() == 9 || grid.SizeX() == 11) << grid.SizeX();
    EXPECT_TRUE(grid.SizeY() == 17 || grid.SizeY() == 19) << grid.SizeY();
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            if ((x + y) % 2 != 0) {
                EXPECT_EQ(grid.At(x, y), CellType::Blocker) << x << "," << y;
            }
        }
    }
    EXPECT_TRUE(HasLegalMove(grid, CellType::Player1));
    EXPECT_TRUE(HasLegalMove(grid, CellType::Player2));
    EXPECT_EQ(UnreachableOpenCells(grid), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, CampaignLevelTest, testing::ValuesIn(LevelFileNames()),
                         [](const auto& test) { return fs::path(test.param).stem().string(); });

}  // namespace
}  // namespace hexaflip
