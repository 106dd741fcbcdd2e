// The game-over dialog: its texts for every result in both modes, the counts of the result on
// the side they belong to, the next control after the record has settled the game, and the
// miniature of the final board.

#include <gtest/gtest.h>

#include <string>

#include "GameSceneTestFixture.h"
#include "app/HeadlessPlay.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "kit/LabelText.h"
#include "play/CellController.h"
#include "screens/GameOverDialog.h"

namespace {

using hexaflip::GameOverDialog;
using hexaflip::WinType;

// Opens a level in the real game scene and reads the dialog there. Tests either end the game
// through EndGame, which also settles the record, or call Init directly with a made-up result to
// look at the dialog alone.
class GameOverDialogTest : public gametest::GameSceneTest {
  protected:
    void OpenLevel(int level, bool twoPlayers = false) {
        hexaflip::GameSceneSettings settings;
        settings.Opening = twoPlayers ? hexaflip::Opening::TwoPlayers : hexaflip::Opening::Level;
        settings.Level = level;
        OpenScene(settings);
    }
    // Valid only after OpenScene, since the dialog is reached through the scene's play manager.
    GameOverDialog& Dialog() { return *Play().DialogGameOver->GetComponent<GameOverDialog>(); }
    static std::string Text(const engine::ui::Label* label) {
        return hexaflip::kit::LabelText(label);
    }
    // The first count is the sum of both sides, so 31 and 42 give {73, 31, 42}.
    static hexaflip::GameResult ResultOf(WinType winner, int player1, int player2) {
        hexaflip::GameResult result;
        result.Winner = winner;
        result.Counts = {player1 + player2, player1, player2};
        return result;
    }
    // A helper that returns a value cannot use ASSERT, so a label without a canvas rectangle is
    // reported as a failure and the test goes on.
    static float CentreX(const engine::ui::Label* label) {
        engine::ui::Rect rect;
        EXPECT_TRUE(label->gameObject->GetComponent<engine::ui::RectTransform>()->CanvasRect(rect));
        return (rect.min.x + rect.max.x) / 2;
    }
};

// One row of the text table: the winner and the mode go in, the two expected texts come out.
struct Result {
    WinType winner;
    bool twoPlayers;
    const char* title;
    const char* result;
};

class GameOverTextTest : public GameOverDialogTest, public ::testing::WithParamInterface<Result> {};

// The title is "Victory" in one case only, a win of player one against the computer; with two
// players a win of either side still reads "Game Over", and the result line names the winner.
TEST_P(GameOverTextTest, TitleAndResultFollowTheWinnerAndTheMode) {
    const Result& c = GetParam();
    OpenLevel(1, c.twoPlayers);
    EndGame(c.winner);
    EXPECT_TRUE(Play().DialogGameOver->activeSelf());
    EXPECT_EQ(Text(Dialog().Title), c.title);
    EXPECT_EQ(Text(Dialog().ResultText), c.result);
}

// The accent is written as its two UTF-8 bytes. A hex escape runs on for as long as hex digits
// follow, and the "s" after it is not one, so the literal needs no split.
INSTANTIATE_TEST_SUITE_P(
    Results, GameOverTextTest,
    ::testing::Values(Result{WinType::Player1, false, "Victory", "You won!"},
                      Result{WinType::Player2, false, "Game Over", "You lost!"},
                      Result{WinType::Draw, false, "Game Over", "It\xC2\xB4s a draw!"},
                      Result{WinType::Player1, true, "Game Over", "Player one is victorious!"},
                      Result{WinType::Player2, true, "Game Over", "Player two is victorious!"},
                      Result{WinType::Draw, true, "Game Over", "It\xC2\xB4s a draw!"}));

TEST(GameOverDrawText, TheDrawTextCarriesAnAcuteAccentNotAnApostrophe) {
    const std::string text = GameOverDialog::DRAW_TEXT;
    EXPECT_EQ(text.find('\''), std::string::npos);
    // Bytes 0 and 1 are "It", so the accent's two bytes start at 2.
    EXPECT_EQ(text.substr(2, 2), "\xC2\xB4") << "U+00B4 in UTF-8";
}

// Three sources are kept apart by different numbers: the result passed in (31 and 42), the score
// label on the screen (7) and the saved best score (40). Init is called directly, so no finished
// game changes the saved 40 first.
TEST_F(GameOverDialogTest, TheCountsAreTheResultsOwnAndTheBestScoreIsTheSavedOne) {
    OpenLevel(1);
    Record().SaveScore(1, 40);
    Play().Hud.Player1Score->text = "7";  // the screen's labels are not read back
    Dialog().Init(ResultOf(WinType::Player2, 31, 42), false);
    EXPECT_EQ(Text(Dialog().Player1Score), "31");
    EXPECT_EQ(Text(Dialog().Player2Score), "42");
    EXPECT_EQ(Text(Dialog().LevelScore), "Best score: 40");
}

// Each side's count stands under its own name, on its own side, on the screen and in the
// dialog: two labels swapped in a layout show the other side's count.
TEST_F(GameOverDialogTest, EachCountStandsOnTheSideOfItsPlayer) {
    OpenLevel(1);
    ASSERT_TRUE(hexaflip::PressFirstMove(engine));
    // The score labels follow a move only after the pause, so the test waits past it; read
    // earlier, they could still show the counts from before the move.
    RunSeconds(hexaflip::BoardManager::SCORE_PAUSE_SECONDS + 0.5f);
    const hexaflip::PieceCounts counts = Board().Rules()->Counts();
    // With equal counts, swapped labels would show the same text and the test would pass without
    // proving anything.
    ASSERT_NE(counts.Player1, counts.Player2) << "the test needs two different counts";
    EXPECT_EQ(Text(Play().Hud.Player1Score), std::to_string(counts.Player1));
    EXPECT_EQ(Text(Play().Hud.Player2Score), std::to_string(counts.Player2));
    EXPECT_LT(CentreX(Play().Hud.Player1Score), CentreX(Play().Hud.Player2Score));
    EXPECT_LT(CentreX(Play().Hud.Player1Name), CentreX(Play().Hud.Player2Name));

    // The winner is taken from the counts so that result and board agree; a draw is ruled out by
    // the check above.
    EndGame(counts.Player1 > counts.Player2 ? WinType::Player1 : WinType::Player2);
    // A frame passes before the dialog's positions are measured.
    RunFrames(1);
    EXPECT_EQ(Text(Dialog().Player1Score), std::to_string(counts.Player1));
    EXPECT_EQ(Text(Dialog().Player2Score), std::to_string(counts.Player2));
    EXPECT_EQ(Text(Dialog().Player1Caption), "You");
    EXPECT_LT(CentreX(Dialog().Player1Score), CentreX(Dialog().Player2Score));
    EXPECT_LT(CentreX(Dialog().Player1Caption), CentreX(Dialog().Player2Caption));
}

// One row of the unlock table: the mode, the winner and the record before the game, then the
// unlocked level and the visible parts of the dialog expected after it.
struct Unlock {
    const char* name;
    bool twoPlayers;
    WinType winner;
    int currentLevel;
    int unlockedBefore;
    int unlockedAfter;
    bool nextShown;
    bool bestScoreShown;
};

class GameOverUnlockTest : public GameOverDialogTest,
                           public ::testing::WithParamInterface<Unlock> {};

// Winning level 1 with one level open gives two. Winning level 10 of ten leaves ten and shows no
// next control. After a loss on level 2 with five open, level 3 is already available, so the
// control still shows. A two-player win counts for the record too, but the dialog offers neither
// the next level nor a best score.
TEST_P(GameOverUnlockTest, AWinOfPlayerOneUnlocksTheNextLevelWithinTheCampaign) {
    const Unlock& c = GetParam();
    Record().UnlockedLevels = c.unlockedBefore;
    Record().CurrentLevel = c.currentLevel;
    OpenLevel(c.currentLevel, c.twoPlayers);
    // Set again after the scene has opened, so that the result is counted for this row's level
    // whatever opening did to the record.
    Record().CurrentLevel = c.currentLevel;
    EndGame(c.winner);
    EXPECT_EQ(Record().UnlockedLevels, c.unlockedAfter);
    EXPECT_EQ(Dialog().NextButton->activeSelf(), c.nextShown);
    // The best score counts as hidden when its text is empty; the label's active state is not
    // looked at.
    EXPECT_EQ(!Text(Dialog().LevelScore).empty(), c.bestScoreShown);
}

// The fixture's campaign has ten levels.
INSTANTIATE_TEST_SUITE_P(
    Unlocks, GameOverUnlockTest,
    ::testing::Values(
        Unlock{"WinUnlocksTheNext", false, WinType::Player1, 1, 1, 2, true, true},
        Unlock{"LossUnlocksNothing", false, WinType::Player2, 1, 1, 1, false, true},
        Unlock{"DrawUnlocksNothing", false, WinType::Draw, 1, 1, 1, false, true},
        Unlock{"AnOpenNextLevelShowsAfterALoss", false, WinType::Player2, 2, 5, 5, true, true},
        Unlock{"TwoPlayerWinUnlocksButHidesNext", true, WinType::Player1, 1, 1, 2, false, false},
        Unlock{"TheLastLevelUnlocksNothingMore", false, WinType::Player1, 10, 10, 10, false, true}),
    [](const auto& test) { return std::string(test.param.name); });

// After a win the next-level control shows above Menu and Restart; after a loss it does not, and
// its row closes up in both shapes of the window.
struct Controls {
    // The winner decides whether the next control shows, and the size decides the window's shape.
    WinType winner;
    int width, height;
};

class GameOverControlsTest : public GameOverDialogTest,
                             public ::testing::WithParamInterface<Controls> {
  protected:
    static engine::ui::Rect RectOf(const engine::GameObject* object) {
        engine::ui::Rect rect;
        EXPECT_TRUE(object->GetComponent<engine::ui::RectTransform>()->CanvasRect(rect));
        return rect;
    }
};

TEST_P(GameOverControlsTest, TheCaptionsAreOneSizeAndNoGapOpensAboveThem) {
    // The size is set before the scene opens, so that the layout is made for this shape from the
    // start.
    backend.SetScreenSize(GetParam().width, GetParam().height);
    OpenLevel(1);
    EndGame(GetParam().winner);
    RunFrames(1);
    // Only controls that are switched on are measured, as a hidden one would distort the gap. The
    // count check below makes sure that a win shows three and a loss two.
    std::vector<engine::GameObject*> shown = {Dialog().ExitButton, Dialog().RestartButton};
    if (Dialog().NextButton->activeSelf())
        shown.push_back(Dialog().NextButton);
    ASSERT_EQ(shown.size(), GetParam().winner == WinType::Player1 ? 3u : 2u);

    // The next control's caption is the reference even after a loss, when the control itself is
    // hidden.
    const float size = Dialog().NextButton->GetComponentInChildren<engine::ui::Label>()->fontSize;
    // Starts far below the canvas, so the first button measured replaces it.
    float topOfControls = -1e9f;
    for (const engine::GameObject* button : shown) {
        EXPECT_EQ(button->GetComponentInChildren<engine::ui::Label>()->fontSize, size)
            << button->name << " has a caption of another size";
        topOfControls = std::max(topOfControls, RectOf(button).max.y);
    }
    // Canvas y grows upwards: the gap from the best score's line down to the first control.
    // Canvas units of the card, which a landscape window draws larger.
    const engine::ui::Rect card = RectOf(Dialog().Card->gameObject);
    // Drawn height over the card's own height. If a card of 1000 units were drawn 1500 high, the
    // scale would be 1.5 and a gap of 90 on the canvas would count as 60, so one limit serves both
    // shapes.
    const float cardScale = card.height() / Dialog().Card->sizeDelta.y;
    const float gap = (RectOf(Dialog().LevelScore->gameObject).min.y - topOfControls) / cardScale;
    EXPECT_GE(gap, 0) << "a control covers the best score";
    EXPECT_LE(gap, 80) << "an empty band above the controls";
    // The card's top edge is not compared, because the gap check already keeps the controls below
    // the best score's line.
    for (const engine::GameObject* button : shown) {
        const engine::ui::Rect r = RectOf(button);
        EXPECT_TRUE(r.min.x >= card.min.x && r.max.x <= card.max.x && r.min.y >= card.min.y)
            << button->name << " leaves the card";
    }
}

// Both outcomes in both shapes, since the row has to close up in portrait and in landscape alike.
INSTANTIATE_TEST_SUITE_P(Results, GameOverControlsTest,
                         ::testing::Values(Controls{WinType::Player1, 1080, 1920},
                                           Controls{WinType::Player2, 1080, 1920},
                                           Controls{WinType::Player1, 1920, 1080},
                                           Controls{WinType::Player2, 1920, 1080}),
                         [](const auto& test) {
                             // Builds names such as WinPortrait and LossLandscape; they must
                             // differ from each other and hold only letters, digits and
                             // underscores.
                             return std::string(test.param.winner == WinType::Player1 ? "Win"
                                                                                      : "Loss") +
                                    (test.param.width > test.param.height ? "Landscape"
                                                                          : "Portrait");
                         });

struct Tiles {
    int w, h;
    float size;
};

class MiniTileSizeTest : public ::testing::TestWithParam<Tiles> {};

// At the same height of 13 a width of 7 expects 19 but a width of 15 expects 10, so there the
// width decides. 7 x 21 expects 22, so with 7 x 13 it is the height that brings the size down to
// 19. 8 x 8 and the empty board expect 100.
TEST_P(MiniTileSizeTest, TheSmallerOfTheSizesForTheWidthAndTheHeight) {
    const Tiles& c = GetParam();
    EXPECT_FLOAT_EQ(GameOverDialog::TileSize(c.w, c.h), c.size) << c.w << " x " << c.h;
}

INSTANTIATE_TEST_SUITE_P(Boards, MiniTileSizeTest,
                         ::testing::Values(Tiles{7, 13, 19}, Tiles{9, 17, 14.5f}, Tiles{11, 19, 13},
                                           Tiles{13, 15, 12}, Tiles{15, 13, 10},
                                           Tiles{9, 15, 16.5f}, Tiles{7, 21, 22}, Tiles{8, 13, 19},
                                           Tiles{8, 8, 100}, Tiles{0, 0, 100}));

// The expected values follow x = 0.5 - size / 4 and y = -0.5 - size / 2. A size of 19 gives 0.5 -
// 4.75 = -4.25 and -0.5 - 9.5 = -10. Negative spacing is what makes neighbours overlap.
TEST(MiniTileSpacingTest, NeighbouringTilesOverlapAsTheBoardsCellsDo) {
    const struct {
        float size;
        engine::Vector2 spacing;
    } cases[] = {{19, {-4.25f, -10}}, {14.5f, {-3.125f, -7.75f}}, {100, {-24.5f, -50.5f}}};
    for (const auto& c : cases) {
        const engine::Vector2 spacing = GameOverDialog::TileSpacing(c.size);
        EXPECT_FLOAT_EQ(spacing.x, c.spacing.x) << c.size;
        EXPECT_FLOAT_EQ(spacing.y, c.spacing.y) << c.size;
    }
}

TEST_F(GameOverDialogTest, TheMiniatureHasOneTileACellColumnByColumnInTheCellsColours) {
    OpenLevel(1);  // 7 x 13
    const hexaflip::CellControllerGrid& board = Board().GetBoard();
    ASSERT_EQ(board.SizeX(), 7);
    // The counts passed here, 2 and 1, differ on purpose from the board's 3 and 1: the tiles must
    // come from the board's cells, not from the result.
    Dialog().Init(ResultOf(WinType::Player1, 2, 1), false);
    auto* grid = Dialog().MiniBoard->gameObject->GetComponent<engine::ui::GridLayout>();
    EXPECT_EQ(grid->columnCount, 7);
    EXPECT_EQ(grid->cellSize, (engine::Vector2{19, 19}));
    EXPECT_EQ(grid->spacing, (engine::Vector2{-4.25f, -10}));
    const auto& tiles = Dialog().MiniBoard->children();
    ASSERT_EQ(tiles.size(), 7u * 13u);
    EXPECT_EQ(tiles[0]->gameObject->name, "TileMini_0x0");
    EXPECT_EQ(tiles[1]->gameObject->name, "TileMini_0x1");
    EXPECT_EQ(tiles[13]->gameObject->name, "TileMini_1x0");
    int pieces = 0;
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 13; ++y) {
            // Tiles lie column by column, 13 to a column, so cell (2, 3) is child 2 * 13 + 3 = 29.
            // Reading them row by row would compare the wrong cells.
            const auto* image = tiles[x * 13 + y]->gameObject->GetComponent<engine::ui::Image>();
            const hexaflip::CellType type = board.At(x, y)->CellType;
            EXPECT_EQ(image->color, GameOverDialog::TileColor(type)) << x << ", " << y;
            // A tile counts as a piece when its colour is not fully transparent; the comparison
            // adds one or nothing.
            pieces += image->color.a > 0;
        }
    }
    EXPECT_EQ(pieces, 4) << "level 1 starts with three pieces of the player's and one of the "
                            "computer's; the rest is invisible";
    EXPECT_EQ(GameOverDialog::TileColor(hexaflip::CellType::Player1),
              (engine::Color{0.89f, 0.17f, 0.15f, 1}));
    EXPECT_EQ(GameOverDialog::TileColor(hexaflip::CellType::Player2),
              (engine::Color{0.1f, 0.5f, 0.7f, 1}));
}

// No frame runs between the calls or before the count, so the first set of tiles must leave the
// parent within Init itself; otherwise 182 children would be found instead of 91.
TEST_F(GameOverDialogTest, ASecondInitLeavesOnlyItsOwnTiles) {
    OpenLevel(1);
    Dialog().Init(ResultOf(WinType::Draw, 1, 1), false);
    Dialog().Init(ResultOf(WinType::Draw, 1, 1), false);
    EXPECT_EQ(Dialog().MiniBoard->children().size(), 7u * 13u);
}

// Half a unit is allowed for rounding. The larger of the two ratios must pass 0.99, so the
// miniature touches its room in one direction and may leave space in the other.
TEST_F(GameOverDialogTest, TheMiniatureFitsItsRoomInTheDialog) {
    OpenLevel(1);
    Dialog().Init(ResultOf(WinType::Player1, 2, 1), false);
    RunFrames(1);
    engine::ui::Rect mini;
    ASSERT_TRUE(
        Dialog().MiniBoard->gameObject->GetComponent<engine::ui::RectTransform>()->CanvasRect(
            mini));
    EXPECT_LE(mini.width(), Dialog().MiniBoardRoom.x + 0.5f);
    EXPECT_LE(mini.height(), Dialog().MiniBoardRoom.y + 0.5f);
    EXPECT_GT(
        std::max(mini.width() / Dialog().MiniBoardRoom.x, mini.height() / Dialog().MiniBoardRoom.y),
        0.99f)
        << "and fills it in one direction";
}

}  // namespace
