#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/BoardExport.h"
#include "levels/ComputerLadder.h"
#include "levels/LevelRating.h"
#include "levels/LevelShape.h"
#include "levels/LevelText.h"
#include "levels/RatingChart.h"

namespace hexaflip {
namespace {

const RatingGame WIN{true, WinType::Player1, 40};
const RatingGame LOSS{true, WinType::Player2, 60};
const RatingGame DRAW{true, WinType::Draw, 50};
// Player1 is named as the winner on purpose: a summary that looked at the winner without asking
// whether the game finished would count this as a win.
const RatingGame UNFINISHED{false, WinType::Player1, MAX_RATING_MOVES};

struct SummaryCase {
    const char* name;
    // Per stand-in, weakest first: its games.
    std::vector<std::vector<RatingGame>> games;
    int difficulty;
    double lossScore;
};

void PrintTo(const SummaryCase& c, std::ostream* os) {
    *os << c.name;
}

class RatingSummaryTest : public testing::TestWithParam<SummaryCase> {};

TEST_P(RatingSummaryTest, TheDifficultyIsTheWeakestStandInWinningHalf) {
    const SummaryCase& c = GetParam();
    ASSERT_EQ(c.games.size(), StandIns().size());
    std::vector<RatingGame> games;
    for (const auto& standIn : c.games) {
        games.insert(games.end(), standIn.begin(), standIn.end());
    }
    const int perStandIn = static_cast<int>(c.games[0].size());
    const LevelRating rating = SummariseRating(7, "Seven", 4, true, games, perStandIn);
    EXPECT_EQ(rating.difficulty, c.difficulty);
    EXPECT_DOUBLE_EQ(rating.lossScore, c.lossScore);
    EXPECT_EQ(rating.WonBySomeStandIn(), c.lossScore < static_cast<double>(StandIns().size()));
    EXPECT_EQ(rating.level, 7);
    EXPECT_EQ(rating.gamesPerStandIn, perStandIn);
}

const std::vector<RatingGame> ALL_WON = {WIN, WIN};
const std::vector<RatingGame> HALF_WON = {LOSS, WIN};
const std::vector<RatingGame> NONE_WON = {LOSS, DRAW};

INSTANTIATE_TEST_SUITE_P(
    Cases, RatingSummaryTest,
    testing::Values(
        SummaryCase{"EveryoneWins", {ALL_WON, ALL_WON, ALL_WON, ALL_WON, ALL_WON}, 0, 0.0},
        SummaryCase{"HalfIsEnough", {HALF_WON, NONE_WON, ALL_WON, ALL_WON, ALL_WON}, 0, 1.5},
        // A weaker stand-in that does well after a stronger one does badly sets the figure.
        SummaryCase{"TheWeakestCounts", {NONE_WON, HALF_WON, NONE_WON, ALL_WON, ALL_WON}, 1, 2.5},
        SummaryCase{"OnlyTheStrongest", {NONE_WON, NONE_WON, NONE_WON, NONE_WON, HALF_WON}, 4, 4.5},
        // An unfinished game is no win, whatever the counts when it stopped.
        SummaryCase{"UnfinishedIsNoWin",
                    {{UNFINISHED, UNFINISHED}, NONE_WON, NONE_WON, NONE_WON, {UNFINISHED, LOSS}},
                    5,
                    5.0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(StandInsTest, NoTwoStandInsPlayAlike) {
    // The simple player's Hard plays as its Normal: it would only count one strength twice.
    for (const StandIn& standIn : StandIns()) {
        EXPECT_FALSE(!standIn.useMinimax && standIn.difficulty == DifficultyLevel::Hard)
            << standIn.name;
    }
    EXPECT_EQ(StandIns().size(), 5u);
}

CellGrid Board(int sizeX, int sizeY, const std::vector<std::tuple<int, int, CellType>>& cells) {
    CellGrid grid(sizeX, sizeY);
    for (int x = 0; x < sizeX; ++x) {
        for (int y = 0; y < sizeY; ++y) {
            if ((x + y) % 2 != 0) {
                grid.Set(x, y, CellType::Blocker);
            }
        }
    }
    // Set after the blockers, so a listed cell replaces whatever the parity rule put there.
    for (const auto& [x, y, type] : cells) {
        grid.Set(x, y, type);
    }
    return grid;
}

TEST(RatingGameTest, AComputerWithoutPiecesLosesTheWholeBoard) {
    const CellGrid board = Board(5, 9, {{2, 2, CellType::Player1}});
    for (const StandIn& standIn : StandIns()) {
        const RatingGame game = PlayRatingGame(board, 1, 0, false, standIn, 1);
        EXPECT_TRUE(game.finished) << standIn.name;
        EXPECT_EQ(game.winner, WinType::Player1) << standIn.name;
        // 23 playable cells, one of them taken: a clone fills one cell, a jump none.
        EXPECT_GE(game.moves, 22) << standIn.name;
    }
}

TEST(RatingGameTest, AStandInThatCannotMoveLeavesTheGameUnfinished) {
    // Player1 is walled into a corner; the open cells are Player2's to take, but the stand-in
    // moves first and has nothing to play, so the game waits as the real one would.
    const CellGrid board = Board(5, 9,
                                 {{0, 0, CellType::Player1},
                                  {0, 2, CellType::Blocker},
                                  {1, 1, CellType::Blocker},
                                  {0, 4, CellType::Blocker},
                                  {1, 3, CellType::Blocker},
                                  {2, 2, CellType::Blocker},
                                  {2, 0, CellType::Blocker},
                                  {4, 8, CellType::Player2}});
    // The six blockers are the cells a piece at (0, 0) can clone or jump to, so not even a first
    // move is possible. The test wants the game returned as unfinished with no moves, not played
    // on by the other side.
    const RatingGame game = PlayRatingGame(board, 1, 0, false, StandIns()[0], 1);
    EXPECT_FALSE(game.finished);
    EXPECT_EQ(game.moves, 0);
}

// The walls are those of the test before, turned to the opposite corner: (0, 2) becomes (4, 6) and
// (1, 1) becomes (3, 7). Here the side without a move is the computer's, and the game must still
// come to an end.
TEST(RatingGameTest, TheComputerTakesOverForASideThatCannotMove) {
    // Player2 starts boxed in; Player1 must fill the board with its moves and the fill's.
    const CellGrid board = Board(5, 9,
                                 {{2, 2, CellType::Player1},
                                  {4, 8, CellType::Player2},
                                  {4, 6, CellType::Blocker},
                                  {3, 7, CellType::Blocker},
                                  {4, 4, CellType::Blocker},
                                  {3, 5, CellType::Blocker},
                                  {2, 6, CellType::Blocker},
                                  {2, 8, CellType::Blocker}});
    const RatingGame game = PlayRatingGame(board, 3, 5, false, StandIns()[3], 2);
    EXPECT_TRUE(game.finished);
    EXPECT_EQ(game.winner, WinType::Player1);
}

std::vector<std::string> SmallCampaign() {
    std::vector<std::string> texts;
    int seed = 1;
    // The seed also serves as the computer level and picks the boss, so the three levels differ in
    // title, level and boss flag, and a rating given to the wrong level shows up.
    for (const ShapeStyle style : {ShapeStyle::Open, ShapeStyle::Walls, ShapeStyle::Outnumbered}) {
        texts.push_back(
            ExportLevelText(GenerateLevelShape(7, 13, seed, style),
                            LevelAttributes{"Level " + std::to_string(seed), seed, seed == 3}));
        ++seed;
    }
    return texts;
}

TEST(RateLevelsTest, TheResultDoesNotDependOnTheNumberOfThreads) {
    const auto texts = SmallCampaign();
    const auto one = RateLevels(texts, {2, 1});
    const auto three = RateLevels(texts, {2, 3});
    ASSERT_EQ(one.size(), texts.size());
    // Comparing the printed tables covers the order of the levels as well as their figures, which
    // must not follow the order in which threads finish.
    EXPECT_EQ(RatingTable(one), RatingTable(three));
    for (size_t i = 0; i < one.size(); ++i) {
        const LevelText text = ReadLevelText(texts[i]);
        EXPECT_EQ(one[i].level, static_cast<int>(i) + 1);
        EXPECT_EQ(one[i].title, text.title);
        EXPECT_EQ(one[i].aiLevel, text.aiLevel);
        EXPECT_EQ(one[i].isBoss, text.isBoss);
        EXPECT_GT(one[i].meanMoves, 0);
    }
}

TEST(RateLevelsTest, AnotherSeedPlaysOtherGames) {
    const auto texts = SmallCampaign();
    RatingOptions first{3, 2, 1};
    RatingOptions second{3, 2, 2};
    EXPECT_NE(RatingTable(RateLevels(texts, first)), RatingTable(RateLevels(texts, second)));
    // The seeds of one run and the next never meet.
    EXPECT_NE(StandInSeed(1, 999), StandInSeed(2, 0));
    // Index 999 of one run comes directly before index 0 of the next, so neighbouring runs share
    // no seed while a run stays below 1000 indices.
    EXPECT_EQ(StandInSeed(2, 0), StandInSeed(1, 999) + 1);
}

// The error has to reach the caller even when two threads are asked for. One bad text fails the
// whole rating, whereas CheckCampaign passes over such a level.
TEST(RateLevelsTest, AnUnreadableLevelIsAnError) {
    auto texts = SmallCampaign();
    texts.push_back("#Board 7\n");
    EXPECT_THROW(RateLevels(texts, {1, 2}), LevelTextError);
}

// A rating whose stand-ins won these many of 10 games each, weakest first.
LevelRating Rated(int level, int aiLevel, std::vector<int> wins) {
    std::vector<RatingGame> games;
    for (const int won : wins) {
        for (int game = 0; game < 10; ++game) {
            // The wins come first and the rest are losses. With {9, 10, 10, 10, 10} the loss score
            // is 0.1.
            games.push_back(game < won ? WIN : LOSS);
        }
    }
    // Every tenth level is a boss, as the last of its chapter.
    return SummariseRating(level, "Level", aiLevel, level % 10 == 0, games, 10);
}

TEST(ChapterRatingTest, ChaptersOfTenSumTheirGamesAndAverageTheirLoss) {
    std::vector<LevelRating> ratings;
    for (int level = 1; level <= 23; ++level) {
        const int chapter = (level - 1) / 10;
        ratings.push_back(
            Rated(level, chapter * 2 + level % 2, {10 - chapter * 4, 10, 10, 10, 10}));
    }
    const std::vector<ChapterRating> chapters = SummariseChapters(ratings);
    ASSERT_EQ(chapters.size(), 3u);
    EXPECT_EQ(chapters[2].firstLevel, 21);
    EXPECT_EQ(chapters[2].lastLevel, 23);
    EXPECT_EQ(chapters[1].minAiLevel, 2);
    EXPECT_EQ(chapters[1].maxAiLevel, 3);
    EXPECT_DOUBLE_EQ(chapters[0].winRates[0], 1.0);
    EXPECT_DOUBLE_EQ(chapters[1].winRates[0], 0.6);
    EXPECT_DOUBLE_EQ(chapters[2].meanLoss, 0.8);
    EXPECT_DOUBLE_EQ(chapters[2].winRates[4], 1.0);
}

TEST(ChapterRatingTest, TheCurveNamesEveryLevelAndChapterOffItsAim) {
    std::vector<LevelRating> ratings;
    for (int level = 1; level <= 30; ++level) {
        // Chapter 1: loss 0.1 each; chapter 2: 0.5; chapter 3: 0.5 again.
        ratings.push_back(level <= 10 ? Rated(level, 0, {9, 10, 10, 10, 10})
                                      : Rated(level, 1, {5, 10, 10, 10, 10}));
    }
    ratings[3] = Rated(4, 0, {4, 10, 10, 10, 10});   // the weakest wins level 4 too rarely
    ratings[9] = Rated(10, 0, {2, 10, 10, 10, 10});  // a fifth is enough on level 10
    ratings[14] = Rated(15, 1, {5, 10, 10, 10, 7});  // the strongest below 80 %
    // Two of the weakest stand-in's five lost games on level 17 stopped at the cap instead.
    std::vector<RatingGame> capped(StandIns().size() * 10, WIN);
    std::fill(capped.begin() + 5, capped.begin() + 10, LOSS);
    capped[6] = capped[9] = UNFINISHED;
    ratings[16] = SummariseRating(17, "Level", 1, false, capped, 10);
    const std::vector<std::string> problems = CurveProblems(ratings);
    // Levels come first, then chapters. Chapter 2 has nine levels with a loss of 0.5 and level 15
    // with 0.5 + 0.3, which makes a mean of 0.53. Chapter 3 stays at 0.50 and so fails to rise.
    // Level 10 is absent because a boss may be won less often.
    const std::vector<std::string> expected = {
        "level 4: simple-easy wins 40 %, below 50 %",
        "level 15: minimax-hard wins 70 %, below 80 %",
        "level 17: 2 game(s) reached the cap of 1000 moves",
        "chapter 3: mean loss 0.50, not above 0.53 before it",
    };
    EXPECT_EQ(problems, expected);
    for (int level = 21; level <= 30; ++level) {
        ratings[level - 1] = Rated(level, 4, {0, 0, 10, 10, 10});  // loss 2.0: a cliff
    }
    EXPECT_EQ(CurveProblems(ratings).back(), "chapter 3: mean loss rises by 1.47, above 0.8");
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    // The search goes on one character after each hit, so overlapping matches count too.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(RatingChartTest, OneMarkPerLevelBossesInRedTitlesAsText) {
    std::vector<RatingGame> games(StandIns().size(), WIN);
    const std::vector<LevelRating> ratings = {
        SummariseRating(1, "Open <Field> & \"more\"", 0, false, games, 1),
        SummariseRating(2, "Second", 1, false, games, 1),
        SummariseRating(3, "Boss", 5, true, games, 1)};
    const std::string svg = RatingChartSvg(ratings);
    EXPECT_TRUE(svg.starts_with("<svg "));
    EXPECT_EQ(Occurrences(svg, "<circle "), 3u);
    EXPECT_EQ(Occurrences(svg, "fill=\"#c0392b\""), 1u);
    EXPECT_NE(svg.find("Open &lt;Field&gt; &amp; &quot;more&quot;"), std::string::npos);
    EXPECT_EQ(svg.find("<Field>"), std::string::npos);

    const std::string table = RatingTable(ratings);
    // Four line ends are a heading and one row for each of the three levels.
    EXPECT_EQ(Occurrences(table, "\n"), 4u);
    // The line break in front ties the match to the start of a row. The 40.0 is the mean number of
    // moves, which every WIN sets to 40.
    EXPECT_NE(table.find("\n3\tyes\t5\tsimple-easy\t0.000\t40.0\t1\t1\t1\t1\t1\t0\t1\tBoss\n"),
              std::string::npos);
}

TEST(ComputerLadderTest, EveryPairPlaysOnEveryBoardWithBothColours) {
    // One small board, one game per colour: 30 games, each counted for both of its levels.
    const std::vector<CellGrid> boards = {GenerateLevelShape(7, 13, 3, ShapeStyle::Open)};
    // The two runs differ only in their second option, 1 and 3, and must agree on every count of
    // wins.
    const LadderResult one = RunLadder(boards, {1, 1, 1});
    const LadderResult two = RunLadder(boards, {1, 3, 1});
    int games = 0;
    for (int a = 0; a < COMPUTER_LEVELS; ++a) {
        EXPECT_EQ(one.games[a][a], 0);
        for (int b = 0; b < COMPUTER_LEVELS; ++b) {
            games += one.games[a][b];
            EXPECT_EQ(one.games[a][b], one.games[b][a]);
            // A drawn game is a win for neither level, so the wins of a pair may add up to less
            // than its games.
            EXPECT_LE(one.wins[a][b] + one.wins[b][a], one.games[a][b]);
            EXPECT_EQ(one.wins[a][b], two.wins[a][b]);
        }
    }
    // Six levels make 15 pairs, and two colours on one board make 30 games. The table holds each
    // game under [a][b] and again under [b][a], hence twice that.
    EXPECT_EQ(games, 2 * 30);
    EXPECT_EQ(one.unfinished, 0);
    // The strongest level beats the weakest with either colour.
    EXPECT_EQ(one.wins[5][0], 2);
}

}  // namespace
}  // namespace hexaflip
