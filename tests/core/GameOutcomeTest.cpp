// What a finished game earns and costs, settled once in the record: the table of results, from
// the rules' own result of a finished board to the record and the game service's reports.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingReports.h"
#include "board/GameRules.h"
#include "progress/GameState.h"
#include "progress/OleDate.h"

namespace hexaflip {
namespace {

// One row of cells, "1" and "2" the sides' pieces, "#" a blocker (every odd column).
CellGrid Row(const std::string& cells) {
    // The text's length is the number of columns, so "1#1#1#2" becomes a 7 by 1 grid with pieces
    // in columns 0, 2, 4 and 6. Any character other than 1, 2 and # makes an empty cell, which
    // would leave the game unfinished.
    CellGrid grid(static_cast<int>(cells.size()), 1);
    for (size_t x = 0; x < cells.size(); ++x) {
        grid.Set(static_cast<int>(x), 0,
                 cells[x] == '1'   ? CellType::Player1
                 : cells[x] == '2' ? CellType::Player2
                 : cells[x] == '#' ? CellType::Blocker
                                   : CellType::Empty);
    }
    return grid;
}

// One row of the table: a finished board and its setup, then what the record and the reports must
// show. The level also serves as the highest unlocked level before the game.
struct Outcome {
    const char* name;
    const char* board;  // full: the game is over as it opens
    int level;
    bool boss;
    bool twoPlayers;
    int levelCount;
    // Expected
    int score;  // the level's best score after
    // The level itself when nothing new opens, or the next one: 4 after a win on level 3.
    int unlocked;
    // A fresh record is expected to hold 3, so 2 means that the game cost a heart.
    int hearts;
    std::vector<std::string> reports;
};

// The order of the members matters: reports is built before installed, which refers to it, and is
// destroyed after it.
class GameOutcomeTest : public testing::TestWithParam<Outcome> {
  protected:
    static constexpr double NOW = 46014.25;
    ScopedOleClock clock{NOW};
    RecordingReports reports;
    ScopedGameServiceReports installed{reports};
};

TEST_P(GameOutcomeTest, AFinishedGameIsSettledOnceWithAllItEarnsAndCosts) {
    const Outcome& c = GetParam();
    const GameSetup setup{c.twoPlayers, c.level, c.boss};
    const GameRules rules(Row(c.board), setup);
    // Has to come before the dereference of Result() below, which would be undefined for a game
    // still running.
    ASSERT_TRUE(rules.Result().has_value()) << "a full board ends the game at once";

    GameState record;
    record.CurrentLevel = c.level;
    record.UnlockedLevels = c.level;
    record.GameStarted = true;
    // A refill time already past. It differs from any time counted from NOW, so the check below
    // can tell an untouched value from a new one.
    record.TimeToRefill = NOW - 1;
    const RecordedResult recorded =
        record.RecordResult(*rules.Result(), setup, ResultContext{c.levelCount, NOW, 30});

    EXPECT_FALSE(record.GameStarted);
    EXPECT_EQ(record.GetScore(c.level), c.score);
    EXPECT_EQ(record.UnlockedLevels, c.unlocked);
    EXPECT_EQ(recorded.NextLevelUnlocked, c.unlocked > c.level);
    EXPECT_EQ(record.Hearts, c.hearts);
    EXPECT_EQ(recorded.HeartTaken, c.hearts < 3);
    // A lost heart starts a new 30 minute wait. OLE dates count in days, so that adds 30 / 1440,
    // about 0.0208. Without a loss the old time must stay.
    EXPECT_EQ(record.TimeToRefill, c.hearts < 3 ? OleDate::AddMinutes(NOW, 30) : NOW - 1);
    // Compares the whole list, so an extra, missing or reordered report fails too.
    EXPECT_EQ(reports.calls, c.reports);
}

const std::string SPEEDY = Unlock(PlayServiceId::achievement_speedy);

// The score is the first side's piece count, 3 for "1#1#1#2", but 100 when it holds the whole
// board, or 200 against a boss. Two-player games leave it at 0. A loss costs a heart in "2#2#2#1"
// on level 3, but not in "1#2#2" on level 1. On level 10 of 10 a win leaves the unlocked level at
// 10.
INSTANTIATE_TEST_SUITE_P(
    Results, GameOutcomeTest,
    testing::Values(
        Outcome{"Win", "1#1#1#2", 3, false, false, 10, 3, 4, 3, {Score(3), SPEEDY, AlmostThere(4)}},
        Outcome{"Loss", "2#2#2#1", 3, false, false, 10, 1, 3, 2, {Score(1)}},
        Outcome{"Draw",
                "1#1#2#2",
                3,
                false,
                false,
                10,
                2,
                3,
                3,
                {Score(2), Unlock(PlayServiceId::achievement_its_a_draw)}},
        Outcome{"NarrowLossOnLevelOneCostsNoHeart",
                "1#2#2",
                1,
                false,
                false,
                10,
                1,
                1,
                3,
                {Score(1), Unlock(PlayServiceId::achievement_almost)}},
        Outcome{"WinOnLevelOneWithTheWholeBoard",
                "1#1#1",
                1,
                false,
                false,
                10,
                100,
                2,
                3,
                {Score(100), AlmostThere(2)}},
        Outcome{"WinOnTheLastLevelUnlocksNothing",
                "1#1#1#2",
                10,
                false,
                false,
                10,
                3,
                10,
                3,
                {Score(3), SPEEDY}},
        Outcome{"BossWithTheWholeBoard",
                "1#1#1#1",
                5,
                true,
                false,
                10,
                200,
                6,
                3,
                {Score(200), Unlock(PlayServiceId::achievement_dominate), SPEEDY, AlmostThere(6)}},
        Outcome{"TwoPlayersFirstWinsUnlocksButScoresNothing",
                "1#1#1#2",
                3,
                false,
                true,
                10,
                0,
                4,
                3,
                {AlmostThere(4)}},
        Outcome{"TwoPlayersSecondWinsCostsNoHeart", "2#2#2#1", 3, false, true, 10, 0, 3, 3, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(GameOutcomeHearts, TheLastHeartGoesAndNoneIsTakenBelowZero) {
    GameState record;
    record.Hearts = 1;
    // The refill at 100 still lies ahead of the current time, 50, so taking a heart must not push
    // it back. In the table above the old time has passed, and there a new one is set.
    record.TimeToRefill = 100;  // a heart already on its way keeps its time
    EXPECT_TRUE(record.TakeHeart(50, 30));
    EXPECT_EQ(record.Hearts, 0);
    EXPECT_EQ(record.TimeToRefill, 100);
    // With no hearts left the call reports false and the count stays at 0.
    EXPECT_FALSE(record.TakeHeart(50, 30));
    EXPECT_EQ(record.Hearts, 0);
}

}  // namespace
}  // namespace hexaflip
