// The board on screens of every shape: whole, below the header in portrait and between its
// columns in landscape, centred in the space left, also after a resize, and as large as the
// window allows; the header legible in a landscape window; the honeycomb's cells regular
// whatever the window's shape.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameSceneTestFixture.h"
#include "SpritesOnScreen.h"
#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiQuery.h"
#include "screens/Resolution.h"

namespace {

using engine::ui::Rect;

hexaflip::GameSceneSettings OpenLevel(int level) {
    hexaflip::GameSceneSettings settings;
    settings.Opening = hexaflip::Opening::Level;
    settings.Level = level;
    return settings;
}

struct Screen {
    int width, height;
};

constexpr Screen SCREENS[] = {{480, 800},  {1080, 1920}, {1080, 2400}, {1440, 2560}, {400, 1200},
                              {1280, 720}, {2560, 1080}, {800, 800},   {1920, 1200}};

class BoardFittingTest : public gametest::GameSceneTest {
  protected:
    // The board as drawn: every shown picture under the board's root, in screen pixels.
    Rect BoardOnScreen() {
        return gametest::SpritesOnScreen(*Play().GameBoard->gameObject, *Play().GameCamera);
    }

    // The header's shown parts, in screen pixels.
    std::vector<Rect> HeaderParts() {
        engine::GameObject* header = engine.FindObject("Header");
        EXPECT_NE(header, nullptr);
        if (header == nullptr)
            return {};
        return engine::ui::ShownGraphicRects(*header->transform);
    }

    // The lowest edge of the header's shown parts above the board's columns.
    float HeaderBottomOver(const Rect& board) {
        float bottom = 0;
        for (const Rect& r : HeaderParts()) {
            if (r.max.x > board.min.x && r.min.x < board.max.x)
                bottom = std::max(bottom, r.max.y);
        }
        return bottom;
    }

    // The campaign's level texts with the smallest and the largest board (by cell count).
    static std::vector<std::string> SmallestAndLargestBoards() {
        std::string smallest, largest;
        int fewest = 0, most = 0;
        const auto folder = std::filesystem::path(HEXAFLIP_SOURCE_DIR) / "assets" / "levels";
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".txt")
                continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            std::string tag;
            int w = 0, h = 0;
            std::istringstream(text.str()) >> tag >> w >> h;
            if (tag != "#Board" || w * h <= 0)
                continue;
            if (fewest == 0 || w * h < fewest) {
                fewest = w * h;
                smallest = text.str();
            }
            if (w * h > most) {
                most = w * h;
                largest = text.str();
            }
        }
        EXPECT_GT(fewest, 0) << "no campaign level in " << folder;
        return {smallest, largest};
    }

    // A level text played as the next level of the fixture's list.
    int AddLevel(const std::string& text) {
        gameManager->Levels.push_back(text);
        const int level = static_cast<int>(gameManager->Levels.size());
        Record().UnlockedLevels = level;
        return level;
    }

    void ExpectWholeAndCentred(const Screen& screen) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        const Rect board = BoardOnScreen();
        ASSERT_GT(board.width(), 0);
        EXPECT_GE(board.min.x, 0);
        EXPECT_LE(board.max.x, screen.width);
        EXPECT_GE(board.min.y, 0);
        EXPECT_LE(board.max.y, screen.height);
        constexpr float PIXELS = 3;  // pictures are drawn to whole pixels
        if (screen.width > screen.height) {
            // Between the header's columns, which it does not touch, and centred there.
            float left = 0, right = static_cast<float>(screen.width);
            for (const Rect& r : HeaderParts()) {
                const bool overlaps = r.max.x > board.min.x && r.min.x < board.max.x &&
                                      r.max.y > board.min.y && r.min.y < board.max.y;
                EXPECT_FALSE(overlaps)
                    << "the header covers the board at " << r.min.x << ", " << r.min.y;
                if (r.center().x < screen.width / 2.0f)
                    left = std::max(left, r.max.x);
                else
                    right = std::min(right, r.min.x);
            }
            EXPECT_NEAR(board.min.x - left, right - board.max.x, PIXELS) << "not centred across";
            EXPECT_NEAR(board.min.y, screen.height - board.max.y, PIXELS) << "not centred down";
            return;
        }
        const float headerBottom = HeaderBottomOver(board);
        EXPECT_GE(board.min.y, headerBottom) << "the header covers the board";
        EXPECT_NEAR(board.min.x, screen.width - board.max.x, PIXELS) << "not centred across";
        // Between the header and the bottom edge; unless the width is what limits the board,
        // and then the height left over is shared evenly too.
        EXPECT_NEAR(board.min.y - headerBottom, screen.height - board.max.y, PIXELS)
            << "not centred below the header";
        EXPECT_LE(engine.FindObject("BoardView")->transform->localScale.x, 1.0f)
            << "larger than its design";
    }
};

class EveryScreen : public BoardFittingTest, public testing::WithParamInterface<Screen> {};

TEST_P(EveryScreen, TheBoardIsWholeAndCentredBelowTheHeader) {
    const Screen screen = GetParam();
    // Level 1 is 9 x 17, level 7 is 11 x 19, level 10 is a boss level with its emblem.
    for (int level : {1, 7, 10}) {
        SCOPED_TRACE(level);
        backend.SetScreenSize(screen.width, screen.height);
        OpenScene(OpenLevel(level));
        RunFrames(1);
        ExpectWholeAndCentred(screen);
    }
}

// Level 1's hint shows until the first move; where the board takes the whole height (a
// landscape window) it must not stand over the board's cells, in any language's length.
TEST_P(EveryScreen, TheLevelsHintStandsClearOfTheBoard) {
    const Screen screen = GetParam();
    backend.SetScreenSize(screen.width, screen.height);
    OpenScene(OpenLevel(1));
    RunFrames(2);
    engine::GameObject* hint = engine.FindObject("LevelHint");
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(hint->activeInHierarchy());
    const Rect board = BoardOnScreen();
    for (const char* text : {"Tap your piece, then a lit cell beside it: it clones",
                             "Выбери фишку и светящуюся клетку рядом: фишка клонируется"}) {
        SCOPED_TRACE(text);
        Play().Hud.ShowLevelHint(text);
        RunFrames(1);
        for (const Rect& part : engine::ui::ShownGraphicRects(*hint->transform)) {
            const bool overlaps = part.min.x < board.max.x && board.min.x < part.max.x &&
                                  part.min.y < board.max.y && board.min.y < part.max.y;
            EXPECT_FALSE(overlaps)
                << "hint part " << part.min.x << "," << part.min.y << " - " << part.max.x << ","
                << part.max.y << " over the board " << board.min.x << "," << board.min.y << " - "
                << board.max.x << "," << board.max.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryScreen, testing::ValuesIn(SCREENS),
                         [](const testing::TestParamInfo<Screen>& shape) {
                             return std::to_string(shape.param.width) + "x" +
                                    std::to_string(shape.param.height);
                         });

// The board's share of the window: its bounding box as drawn spans at least 85 % of the
// dimension that limits it, for the smallest and the largest campaign boards and a generated
// two-player board, on the desktop's landscape screens and on phones.
constexpr Screen SHARE_SCREENS[] = {{1280, 720},  {1366, 768}, {1920, 1080}, {2560, 1440},
                                    {3840, 2160}, {480, 800},  {1080, 2400}, {1440, 2560},
                                    {1080, 1920}, {2560, 1080}};

class BoardShare : public BoardFittingTest, public testing::WithParamInterface<Screen> {};

TEST_P(BoardShare, TheBoardSpansMostOfItsLimitingDimension) {
    const Screen screen = GetParam();
    backend.SetScreenSize(screen.width, screen.height);
    struct Game {
        const char* what;
        hexaflip::GameSceneSettings settings;
        bool generated = false;
    };
    std::vector<Game> games;
    const std::vector<std::string> boards = SmallestAndLargestBoards();
    const char* names[] = {"the smallest campaign board", "the largest campaign board"};
    for (size_t i = 0; i < boards.size(); ++i) {
        games.push_back({names[i], OpenLevel(AddLevel(boards[i]))});
    }
    hexaflip::GameSceneSettings twoPlayers;
    twoPlayers.Opening = hexaflip::Opening::TwoPlayers;
    games.push_back({"two players", twoPlayers, true});
    for (const Game& game : games) {
        SCOPED_TRACE(game.what);
        OpenScene(game.settings);
        RunFrames(1);
        const Rect board = BoardOnScreen();
        const float share = std::max(board.width() / screen.width, board.height() / screen.height);
        // In portrait a board never grows past its design size, and a generated board whose
        // outer columns all fell to blockers is narrower than that (about 1 board in 30).
        const bool narrowAtDesignSize =
            game.generated && screen.height > screen.width &&
            engine.FindObject("BoardView")->transform->localScale.x >= 1.0f - 1e-4f;
        if (!narrowAtDesignSize) {
            EXPECT_GE(share, 0.85f) << board.width() << " x " << board.height() << " of "
                                    << screen.width << " x " << screen.height;
        }
        ExpectWholeAndCentred(screen);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, BoardShare, testing::ValuesIn(SHARE_SCREENS),
                         [](const testing::TestParamInfo<Screen>& shape) {
                             return std::to_string(shape.param.width) + "x" +
                                    std::to_string(shape.param.height);
                         });

TEST_F(BoardFittingTest, TheBoardIsFittedAgainAfterEveryResize) {
    OpenScene(OpenLevel(7));
    RunFrames(1);
    for (const Screen& screen : SCREENS) {
        backend.SetScreenSize(screen.width, screen.height);
        RunFrames(1);
        ExpectWholeAndCentred(screen);
    }
}

TEST_F(BoardFittingTest, BlockedColumnsAtTheEdgeDoNotPushTheBoardAside) {
    // A 9 x 17 board whose three left columns are blocked: what shows is the six on the right.
    std::string text = "#Board 9 17\n#AI 0\n";
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 17; ++y) {
            if ((x + y) % 2 != 0 || x < 3)
                text += std::to_string(x) + " " + std::to_string(y) + " 3\n";
        }
    }
    text += "4 2 1\n6 14 2\n";
    gameManager->Levels.push_back(text);
    const int level = static_cast<int>(gameManager->Levels.size());
    for (const Screen& screen : {Screen{1080, 1920}, Screen{1280, 720}, Screen{1080, 2400}}) {
        backend.SetScreenSize(screen.width, screen.height);
        Record().UnlockedLevels = level;
        OpenScene(OpenLevel(level));
        RunFrames(1);
        ExpectWholeAndCentred(screen);
    }
}

TEST_F(BoardFittingTest, ANarrowScreenShrinksTheBoardOnceAtTheStart) {
    backend.SetScreenSize(1080, 2400);
    OpenScene(OpenLevel(1));
    RunFrames(1);
    auto* resolution = engine.FindObject("BoardFrame")->GetComponent<hexaflip::Resolution>();
    ASSERT_NE(resolution, nullptr);
    EXPECT_NEAR(resolution->percentScale, 0.75f, 1e-6f);
    EXPECT_NEAR(resolution->transform->localScale.x, 0.75f, 1e-6f);
    backend.SetScreenSize(1080, 1920);
    RunFrames(2);
    EXPECT_NEAR(resolution->transform->localScale.x, 0.75f, 1e-6f);
}

TEST_F(BoardFittingTest, TheHeaderKeepsALegibleSizeInALandscapeWindow) {
    backend.SetScreenSize(1280, 720);
    OpenScene(OpenLevel(1));
    RunFrames(1);
    // A caption of 52 canvas units on the phone-shaped canvas would be under 20 pixels here.
    auto* name = Play().Hud.Player1Name;
    EXPECT_NEAR(name->gameObject->GetComponentInParent<engine::ui::Canvas>()->scaleFactor(),
                720.0f / 1080, 1e-5f);
    engine::ui::Rect r;
    ASSERT_TRUE(name->GetComponent<engine::ui::RectTransform>()->ScreenRect(r));
    EXPECT_GE(name->fontSize * 720 / 1080, 30);
    EXPECT_LE(r.max.x, 640) << "the name runs into the middle";
}

TEST_F(BoardFittingTest, TheHoneycombIsDrawnForTheWindowsShapeSoItsCellsStayRegular) {
    OpenScene(OpenLevel(1));
    RunFrames(1);
    engine::GameObject* background = engine.FindObject("Background");
    ASSERT_NE(background, nullptr);
    for (const Screen& screen : SCREENS) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        backend.SetScreenSize(screen.width, screen.height);
        RunFrames(1);
        const engine::Vector3 stretch = background->transform->localScale;
        EXPECT_NEAR(stretch.x / stretch.y, 1, 0.02f);
        // And it still covers the view.
        const auto* picture = background->GetComponent<engine::SpriteRenderer>();
        const float viewHeight = 2 * Play().GameCamera->orthographicSize;
        EXPECT_NEAR(picture->worldSize().y, viewHeight, 1e-3f);
        EXPECT_NEAR(picture->worldSize().x, viewHeight * screen.width / screen.height, 1e-3f);
    }
}

}  // namespace
