// The level select through its real controls on the headless engine: the pages for a number of
// unlocked levels, the page of the current level, the arrows, drags, keys, a turn asked for
// during a slide, a level press with and without hearts, and the thumbnails.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "GameSceneTestFixture.h"
#include "engine/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiQuery.h"
#include "kit/Kit.h"
#include "screens/LevelController.h"
#include "screens/LevelItem.h"

namespace {

using hexaflip::LevelController;
using hexaflip::LevelItem;

using gametest::BuiltAssets;

class LevelSelectTest : public gametest::GameSceneTest {
  protected:
    LevelSelectTest() : GameSceneTest(BuiltAssets()) {}

    // The start screen with this progress, then the level select by its button.
    // `campaign` levels in the campaign (those of the fixture when 0).
    LevelController& Open(int unlocked, int current, int hearts = 3, int campaign = 0) {
        if (campaign > 0)
            gameManager->Levels.resize(campaign, gameManager->Levels.back());
        Record().UnlockedLevels = unlocked;
        Record().CurrentLevel = current;
        Record().Hearts = hearts;
        OpenScene({});
        Press("Levels");
        RunFrames(1);
        EXPECT_TRUE(Play().LevelPanel->activeSelf());
        EXPECT_NE(LevelController::instance, nullptr);
        return *LevelController::instance;
    }

    // Presses at the centre of the button's shown part instead of calling its handler, so the
    // press lands on whatever is on top there. ASSERT_TRUE needs a function returning void, and on
    // failure it leaves only Press, not the test that called it.
    void Press(const std::string& name) {
        const auto button = engine::ui::FindPressableButton(name);
        ASSERT_TRUE(button) << "no button " << name;
        const engine::Vector2 centre = button->shownRect.center();
        engine.PressScreen(centre.x, centre.y);
    }

    // True if a player could press a button of this name now. It serves for the arrows, which go
    // away during a slide, and for level buttons, which must lie in the page in view.
    bool Shown(const std::string& name) {
        return engine::ui::FindPressableButton(name).has_value();
    }

    // The rectangle comes back through the argument. A component without one is reported as a
    // failure here, and the default rectangle is returned.
    static engine::ui::Rect ScreenRectOf(const engine::Component* c) {
        engine::ui::Rect r;
        EXPECT_TRUE(c->GetComponent<engine::ui::RectTransform>()->ScreenRect(r));
        return r;
    }

    // Opacity of container k: 1 when it holds a page, 0 when there is no page on that side.
    static float Alpha(const LevelController& c, int k) { return c.CanvasPage[k]->alpha; }

    // The levels container k shows: the numbers on its buttons of scale 1, in order.
    static std::vector<int> LevelsIn(const LevelController& c, int k) {
        std::vector<int> levels;
        for (const LevelItem* item : c.PoolListController[k]) {
            // Each container keeps 20 items however many levels its page has, and the spare ones
            // have another scale. For page 3 of 45 levels this lets five items through, 41 to 45,
            // and leaves out fifteen.
            if (item->transform->localScale.x == 1 && item->data())
                levels.push_back(item->data()->Level);
        }
        return levels;
    }

    // Both ends belong to the range: Range(41, 45) gives five levels. With last below first it is
    // empty.
    static std::vector<int> Range(int first, int last) {
        std::vector<int> levels;
        for (int level = first; level <= last; ++level)
            levels.push_back(level);
        return levels;
    }

    // The container at x = 0, the one in view.
    static int InView(const LevelController& c) {
        // The comparison with 0 can be exact because a finished turn puts the containers at
        // exactly -720, 0 and 720. A result of -1 means none is there and is no valid index.
        for (int k = 0; k < 3; ++k) {
            if (c.Pages[k]->transform->localPosition.x == 0)
                return k;
        }
        return -1;
    }

    // 30 frames of 1/60 s are half a second, well over the 0.2 s slide and the one more frame in
    // which the turn completes.
    void FinishSlide() { RunFrames(30); }

    // A drag across the scroll area that leaves the content at `contentX`: the viewport shows
    // the 720-unit pages larger, on a canvas of one pixel a unit.
    void DragContentTo(float contentX) {
        // Between the first two rows of buttons, where the drag starts on no button.
        const auto& shown =
            LevelController::instance->PoolListController[InView(*LevelController::instance)];
        const float y = (ScreenRectOf(shown[0]).max.y + ScreenRectOf(shown[5]).min.y) / 2;
        const float view = LevelController::instance->ScrollView->transform->parent()->localScale.x;
        engine.PointerDown(540, y);
        engine.PointerMove(540 + contentX * view / 2, y);
        engine.PointerMove(540 + contentX * view, y);
        auto& content = LevelController::instance->ScrollView->transform->localPosition;
        EXPECT_NEAR(content.x, contentX, 1e-3f);
        // The pointer's pixels land within a rounding of it; the thresholds are tried exactly.
        content.x = contentX;
        engine.PointerUp(540 + contentX * view, y);
    }
};

TEST_F(LevelSelectTest, PagesFollowTheUnlockedAndTheCurrentLevel) {
    // The pages hold the whole campaign, locked levels too, and open on the current level's.
    struct Case {
        int levels, unlocked, current;
        int page, maxPage;
        std::vector<int> previous, shown, next;  // the levels of containers 0, 1 and 2
        bool left, right;                        // the arrows
    };
    const Case cases[] = {
        {1, 1, 1, 1, 1, {}, {1}, {}, false, false},
        {40, 40, 1, 1, 2, {}, Range(1, 20), Range(21, 40), false, true},
        {40, 40, 40, 2, 2, Range(1, 20), Range(21, 40), {}, true, false},
        {45, 45, 1, 1, 3, {}, Range(1, 20), Range(21, 40), false, true},
        {45, 45, 21, 2, 3, Range(1, 20), Range(21, 40), Range(41, 45), true, true},
        {45, 45, 45, 3, 3, Range(21, 40), Range(41, 45), {}, true, false},
        {20, 20, 20, 1, 1, {}, Range(1, 20), {}, false, false},
        {300, 1, 1, 1, 15, {}, Range(1, 20), Range(21, 40), false, true},
        {300, 57, 57, 3, 15, Range(21, 40), Range(41, 60), Range(61, 80), true, true},
        {45, 3, 3, 1, 3, {}, Range(1, 20), Range(21, 40), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.levels << " levels, " << c.unlocked
                                        << " unlocked, current " << c.current);
        LevelController& select = Open(c.unlocked, c.current, 3, c.levels);
        EXPECT_EQ(select.Levels(), c.levels);
        EXPECT_EQ(select.UnlockedCount->text,
                  std::to_string(c.unlocked) + " of " + std::to_string(c.levels) + " unlocked");
        EXPECT_EQ(select.CurrentPage(), c.page);
        EXPECT_EQ(select.MaxPage(), c.maxPage);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(select.PoolListController[k].size(), 20u) << "container " << k;
        EXPECT_EQ(Alpha(select, 0), c.previous.empty() ? 0 : 1);
        EXPECT_EQ(Alpha(select, 1), 1);
        EXPECT_EQ(Alpha(select, 2), c.next.empty() ? 0 : 1);
        if (!c.previous.empty()) {
            EXPECT_EQ(LevelsIn(select, 0), c.previous);
        }
        EXPECT_EQ(LevelsIn(select, 1), c.shown);
        if (!c.next.empty()) {
            EXPECT_EQ(LevelsIn(select, 2), c.next);
        }
        EXPECT_EQ(select.Pages[0]->transform->localPosition.x, -720);
        EXPECT_EQ(select.Pages[1]->transform->localPosition.x, 0);
        EXPECT_EQ(select.Pages[2]->transform->localPosition.x, 720);
        EXPECT_EQ(Shown("ArrowLeft"), c.left);
        EXPECT_EQ(Shown("ArrowRight"), c.right);
        // The buttons in view are the levels of the page, and no other.
        EXPECT_TRUE(Shown(LevelItem::NumberText(c.shown.front())));
        EXPECT_FALSE(Shown(LevelItem::NumberText(c.shown.back() + 1)));
    }
}

TEST_F(LevelSelectTest, TheArrowsTurnPagesInAFifthOfASecondAndTheContainersRotate) {
    LevelController& select = Open(45, 1);
    Press("ArrowRight");
    // The slide starts with the press itself, and both arrows are gone until it ends, so no second
    // turn can be asked for through them.
    EXPECT_TRUE(select.Sliding());
    EXPECT_FALSE(Shown("ArrowLeft"));
    EXPECT_FALSE(Shown("ArrowRight"));
    // 0.2 s in steps of 1/60 s: the press took the first, the eleventh frame takes the last.
    RunFrames(10);
    // Eleven steps have passed, 11/60 = 0.183 s, so the content is still short of its goal. The
    // twelfth makes 0.2 s.
    EXPECT_GT(select.ScrollView->transform->localPosition.x, -720);
    RunFrames(1);
    EXPECT_FLOAT_EQ(select.ScrollView->transform->localPosition.x, -720);
    EXPECT_EQ(select.CurrentPage(), 1) << "the turn completes one frame later";
    RunFrames(1);
    EXPECT_EQ(select.CurrentPage(), 2);
    EXPECT_FALSE(select.Sliding());
    // The content jumps back to 0 in the same frame in which the containers rotate, so the picture
    // stays still: container 2 was seen at -720 + 720 = 0 and is now at 0 + 0.
    EXPECT_EQ(select.ScrollView->transform->localPosition.x, 0);
    EXPECT_EQ(LevelsIn(select, InView(select)), Range(21, 40));
    // The container that left on the left came round to the right with page 3.
    EXPECT_EQ(select.Pages[0]->transform->localPosition.x, 720);
    EXPECT_EQ(LevelsIn(select, 0), Range(41, 45));
    EXPECT_TRUE(Shown("ArrowLeft"));
    EXPECT_TRUE(Shown("ArrowRight"));

    Press("ArrowLeft");
    FinishSlide();
    EXPECT_EQ(select.CurrentPage(), 1);
    EXPECT_EQ(LevelsIn(select, InView(select)), Range(1, 20));
    // The containers keep their cyclic order, so the one to the left of container k is (k + 2) %
    // 3. With container 1 in view again that is container 0, which has no page to show before page
    // 1.
    EXPECT_EQ(Alpha(select, InView(select) == 0 ? 2 : (InView(select) + 2) % 3), 0)
        << "no page before the first";
}

// Between its ends a slide moves the cards by whole pixels of the screen, so each keeps its
// place within a pixel (and its kept picture) all the way.
TEST_F(LevelSelectTest, ASlideMovesThePagesByWholePixels) {
    LevelController& select = Open(45, 1);
    const auto screenLeft = [&] {
        engine::ui::UiFrame frame;
        const engine::ui::Canvas* canvas = nullptr;
        EXPECT_TRUE(engine::ui::FrameOf(*select.ScrollView->transform, frame, &canvas));
        return engine::ui::ToScreen(*canvas, frame.CanvasRect()).min.x;
    };
    const float atRest = screenLeft();
    Press("ArrowRight");
    for (int frame = 0; frame < 9; ++frame) {
        RunFrames(1);
        const float moved = screenLeft() - atRest;
        EXPECT_LT(moved, 0) << "frame " << frame;
        EXPECT_NEAR(moved, std::round(moved), 0.01f) << "frame " << frame;
    }
}

TEST_F(LevelSelectTest, ThePageTakesAsManyColumnsAsFitWithTheArrowsBelow) {
    struct Case {
        int width, height;
        size_t columns, rows;
    };
    const Case cases[] = {
        {1280, 720, 10, 2}, {1080, 1920, 5, 4}, {1920, 1080, 10, 2}, {3840, 2160, 10, 2},
        {480, 800, 5, 4},   {1000, 900, 5, 4},  // wider than tall, but not wide enough for ten
    };
    LevelController& select = Open(45, 21);  // the middle page: both arrows
    for (const Case& c : cases) {
        backend.SetScreenSize(c.width, c.height);
        RunFrames(1);
        const std::string window = std::to_string(c.width) + "x" + std::to_string(c.height);
        std::set<float> columns, rows;
        engine::ui::Rect buttons{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        float titleHeight = 0;
        for (const LevelItem* item : select.PoolListController[InView(select)]) {
            if (item->transform->localScale.x != 1)
                continue;
            const engine::ui::Rect r = ScreenRectOf(item);
            columns.insert(std::round(r.center().x));
            rows.insert(std::round(r.center().y));
            buttons.min = {std::min(buttons.min.x, r.min.x), std::min(buttons.min.y, r.min.y)};
            buttons.max = {std::max(buttons.max.x, r.max.x), std::max(buttons.max.y, r.max.y)};
            titleHeight = ScreenRectOf(item->LevelTitle).height();
        }
        EXPECT_EQ(columns.size(), c.columns) << window;
        EXPECT_EQ(rows.size(), c.rows) << window;
        if (c.columns == 10) {
            EXPECT_GE(titleHeight, 0.022f * c.height) << window << ": titles legible";
        }
        for (const char* name : {"ArrowLeft", "ArrowRight"}) {
            const auto arrow = engine::ui::FindPressableButton(name);
            ASSERT_TRUE(arrow) << window << " " << name;
            const engine::ui::Rect a = arrow->shownRect;
            EXPECT_TRUE(a.min.x >= 0 && a.min.y >= 0 && a.max.x <= c.width && a.max.y <= c.height)
                << window << " " << name << " inside the window";
            const bool apart = a.max.x <= buttons.min.x || a.min.x >= buttons.max.x ||
                               a.max.y <= buttons.min.y || a.min.y >= buttons.max.y;
            EXPECT_TRUE(apart) << window << " " << name << " clear of the buttons";
            EXPECT_GE(a.min.y, buttons.max.y) << window << " " << name << " below the buttons";
        }
    }
    // The arrows still turn the page in the wide arrangement.
    backend.SetScreenSize(1280, 720);
    RunFrames(1);
    Press("ArrowRight");
    FinishSlide();
    EXPECT_EQ(LevelsIn(select, InView(select)), Range(41, 45));
}

TEST_F(LevelSelectTest, ADragTurnsAPageOnlyBeyondFiftyUnits) {
    struct Case {
        int current;
        float contentX;
        int page;  // after the drag
    };
    // The limit itself does not turn: -50 stays on page 2 and -51 goes to page 3. Content moved
    // left, a negative x, asks for the next page, and content moved right for the previous one.
    const Case cases[] = {
        {21, -50, 2}, {21, 50, 2}, {21, 0, 2},
        {21, -51, 3}, {21, 51, 1}, {41, -51, 3},  // nothing after the last page
        {1, 51, 1},                               // nothing before the first
        {1, -300, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "page of level " << c.current << ", drag to " << c.contentX);
        // Opened anew for each row, so a page turned by one drag does not shift the start of the
        // next.
        LevelController& select = Open(45, c.current);
        DragContentTo(c.contentX);
        FinishSlide();
        EXPECT_EQ(select.CurrentPage(), c.page);
        // The content is back in place and the arrows back, turned or not.
        EXPECT_EQ(select.ScrollView->transform->localPosition.x, 0);
        EXPECT_EQ(Shown("ArrowLeft"), c.page > 1);
        EXPECT_EQ(Shown("ArrowRight"), c.page < 3);
        // The scroll area must take drags again, also after a drag too short to turn the page.
        EXPECT_TRUE(select.ScrollArea->enabled);
    }
}

TEST_F(LevelSelectTest, LeftAndRightKeysTurnPagesAndATurnDuringASlideIsIgnored) {
    LevelController& select = Open(45, 1);
    // The release of the key is what turns the page. The event is queued and delivered by the
    // frame that follows, so each call costs one frame of the slide.
    auto key = [&](int code) {
        backend.QueueEvent({engine::InputEventType::KeyUp, 0, 0, code});
        RunFrames(1);
    };
    key(engine::KEY_RIGHT);
    EXPECT_TRUE(select.Sliding());
    key(engine::KEY_RIGHT);  // during the slide
    // Called directly to hit the middle of the slide. If this or the second key were taken, the
    // page below would not be 2.
    select.OnEndDrag();      // a drag's end delivered during the slide
    FinishSlide();
    EXPECT_EQ(select.CurrentPage(), 2);
    key(engine::KEY_RIGHT);
    FinishSlide();
    EXPECT_EQ(select.CurrentPage(), 3);
    key(engine::KEY_RIGHT);  // no page after the last
    FinishSlide();
    EXPECT_EQ(select.CurrentPage(), 3);
    // The arrows are hidden while sliding, so a visible one shows that the refused turn did not
    // leave the level select stuck in a slide.
    EXPECT_TRUE(Shown("ArrowLeft"));
    key(engine::KEY_LEFT);
    FinishSlide();
    EXPECT_EQ(select.CurrentPage(), 2);
}

TEST_F(LevelSelectTest, EscapeAndTheBackControlReturnToTheStartScreen) {
    Open(45, 21);
    backend.QueueEvent({engine::InputEventType::KeyUp, 0, 0, engine::KEY_ESCAPE});
    RunFrames(1);
    EXPECT_FALSE(Play().LevelPanel->activeSelf());
    EXPECT_TRUE(Play().StartPanel->activeSelf());
    // The second way back starts from the same scene, which also shows that the level select opens
    // again after Escape closed it.
    Press("Levels");
    RunFrames(1);
    Press("Back");
    RunFrames(1);
    EXPECT_FALSE(Play().LevelPanel->activeSelf());
    EXPECT_TRUE(Play().StartPanel->activeSelf());
}

TEST_F(LevelSelectTest, ALevelButtonStartsItsLevelOrWithoutHeartsOpensOutOfLives) {
    Open(10, 1);
    Record().Hearts = 0;
    Press("Level 7");
    RunFrames(1);
    EXPECT_TRUE(Play().DialogOutOfLives->activeSelf());
    EXPECT_TRUE(Play().LevelPanel->activeSelf()) << "the level select stays behind the dialog";
    EXPECT_EQ(Record().CurrentLevel, 1);
    EXPECT_EQ(Board().GetBoard().SizeX(), 0) << "no board was built";

    Open(10, 1, 2);
    Press("Level 7");
    RunFrames(1);
    EXPECT_FALSE(Play().LevelPanel->activeSelf());
    EXPECT_FALSE(Play().DialogOutOfLives->activeSelf());
    EXPECT_EQ(Record().CurrentLevel, 7);
    EXPECT_EQ(Board().GetBoard().SizeX(), 7);  // level 7 is 7 x 13
    EXPECT_EQ(Record().Hearts, 2) << "starting a level spends no heart";
}

// Beyond the unlocked levels the cards are locked: number, lock, a dimmed picture; a press says
// which win opens the level and starts nothing.
TEST_F(LevelSelectTest, LockedLevelsShowALockAndSayWhichWinOpensThem) {
    LevelController& select = Open(5, 5, 3, 300);
    RunFrames(30);
    const std::vector<LevelItem*>& page = select.PoolListController[InView(select)];
    for (const LevelItem* item : page) {
        const int level = item->data()->Level;
        SCOPED_TRACE(level);
        const bool locked = level > 5;
        EXPECT_EQ(item->data()->IsLock, locked);
        EXPECT_EQ(item->LockIcon->activeSelf(), locked);
        EXPECT_EQ(item->LevelNumber->text, LevelItem::NumberText(level));
        EXPECT_EQ(item->LevelScore->text, locked ? "Locked" : LevelItem::ScoreText(0));
        EXPECT_EQ(item->Thumbnail->color.a < 1, locked) << "a locked level's picture is dimmed";
    }
    EXPECT_EQ(select.UnlockedCount->text, "5 of 300 unlocked");

    Press("Level 7");
    RunFrames(1);
    EXPECT_TRUE(select.Notice->gameObject->activeSelf());
    EXPECT_EQ(select.Notice->text, "Win level 6 to unlock");
    EXPECT_FALSE(select.UnlockedCount->gameObject->activeSelf()) << "the notice takes its line";
    EXPECT_TRUE(Play().LevelPanel->activeSelf());
    EXPECT_EQ(Record().CurrentLevel, 5);
    EXPECT_EQ(Board().GetBoard().SizeX(), 0) << "no board was built";
    RunSeconds(LevelController::NOTICE_SECONDS + 0.1f);
    EXPECT_FALSE(select.Notice->gameObject->activeSelf());
    EXPECT_TRUE(select.UnlockedCount->gameObject->activeSelf());

    Press("Level 5");
    RunFrames(1);
    EXPECT_FALSE(Play().LevelPanel->activeSelf());
    EXPECT_EQ(Record().CurrentLevel, 5);
    EXPECT_GT(Board().GetBoard().SizeX(), 0);
}

// Every card takes the same title size: a title too long for one line takes two, whole, and
// only one too long for two is cut, with an ellipsis.
TEST_F(LevelSelectTest, ALongTitleTakesTwoLinesAtTheCardsOwnSize) {
    const std::string twoLines = "The Long Road Home";
    const std::string tooLong = "Supercalifragilisticexpialidocious";
    gameManager->Levels[0] += "\n#Title " + twoLines + "\n";
    gameManager->Levels[1] += "\n#Title " + tooLong + "\n";
    LevelController& select = Open(10, 1);
    const LevelItem* first = select.PoolListController[1][0];
    const LevelItem* second = select.PoolListController[1][1];
    const float size = first->LevelTitle->fontSize;
    const float width = first->LevelTitle->GetComponent<engine::ui::RectTransform>()->sizeDelta.x;
    ASSERT_GT(hexaflip::kit::TextWidth(twoLines, size), width) << "too long for one line";
    EXPECT_FALSE(first->LevelTitleLine2->text.empty());
    EXPECT_EQ(first->LevelTitle->text + " " + first->LevelTitleLine2->text, twoLines);
    for (const engine::ui::Label* line : {first->LevelTitle, first->LevelTitleLine2})
        EXPECT_LE(hexaflip::kit::TextWidth(line->text, size), width) << line->text;
    // Two lines sit where one would be centred: the first is higher than a lone line.
    const LevelItem* third = select.PoolListController[1][2];
    EXPECT_TRUE(third->LevelTitleLine2->text.empty()) << third->LevelTitle->text;
    EXPECT_GT(ScreenRectOf(third->LevelTitle).min.y, ScreenRectOf(first->LevelTitle).min.y);

    const std::string cut = second->LevelTitle->text;
    ASSERT_GE(cut.size(), 3u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "\u2026");
    EXPECT_EQ(tooLong.rfind(cut.substr(0, cut.size() - 3), 0), 0u) << "a cut of the title";
    EXPECT_LE(hexaflip::kit::TextWidth(cut, size), width);
    for (const LevelItem* other : select.PoolListController[1])
        EXPECT_EQ(other->LevelTitle->fontSize, size);
}

TEST_F(LevelSelectTest, AButtonShowsNumberTitleBestScoreAndThumbnail) {
    // Scores are indexed from 0, so level n is at n - 1. Set before the scene opens, like the rest
    // of the progress.
    Record().LevelScore[2] = 140;  // level 3
    LevelController& select = Open(10, 1);
    // Ten levels are unlocked, so 20 frames are enough even at one picture a frame.
    RunFrames(20);  // the pictures come in a few a frame
    // Right after opening, container 1 has the page in view; its item 2 is the third level.
    const LevelItem* third = select.PoolListController[1][2];
    EXPECT_EQ(third->LevelNumber->text, "Level 3");
    EXPECT_EQ(third->LevelScore->text, "Score 140");
    EXPECT_FALSE(third->LevelTitle->text.empty());
    EXPECT_EQ(third->LevelTitle->text, LevelItem::TitleOf(3));
    EXPECT_TRUE(third->Thumbnail->gameObject->activeSelf());
    EXPECT_TRUE(third->Thumbnail->sprite.valid());
    // Fitted into its room in the picture's proportions.
    const engine::Vector2 size =
        third->Thumbnail->GetComponent<engine::ui::RectTransform>()->sizeDelta;
    EXPECT_LE(size.x, third->ThumbnailRoom.x + 1e-3f);
    EXPECT_LE(size.y, third->ThumbnailRoom.y + 1e-3f);
    // Fitting inside is not enough, as a tiny picture would pass: at least one side must also fill
    // the room, within a thousandth of a unit.
    EXPECT_TRUE(std::abs(size.x - third->ThumbnailRoom.x) < 1e-3f ||
                std::abs(size.y - third->ThumbnailRoom.y) < 1e-3f);
}

TEST_F(LevelSelectTest, ALevelWithoutAPictureShowsItsButtonWithoutOne) {
    // The campaign's last level has a picture; the levels the save allows beyond it do not.
    int pictures = 0;
    // Counts 1.png, 2.png and so on up to the first missing number, so the test follows the
    // campaign when levels with pictures are added.
    while (std::filesystem::exists(std::string(HEXAFLIP_BINARY_DIR) + "/assets/Thumbnails/" +
                                   std::to_string(pictures + 1) + ".png"))
        ++pictures;
    ASSERT_GT(pictures, 0);
    ASSERT_LT(pictures, 480);
    // The page of the first level without a picture, and the pages beside it.
    LevelController& select = Open(pictures + 40, pictures + 1);
    RunFrames(40);
    int without = 0;
    for (int k = 0; k < 3; ++k) {
        for (const LevelItem* item : select.PoolListController[k]) {
            ASSERT_TRUE(item->data());
            const int level = item->data()->Level;
            EXPECT_EQ(item->Thumbnail->gameObject->activeSelf(), level <= pictures)
                << "level " << level;
            EXPECT_EQ(item->LevelNumber->text, LevelItem::NumberText(level));
            without += level > pictures ? 1 : 0;
        }
    }
    // Guards against a loop that met only levels with pictures and so proved nothing.
    EXPECT_GT(without, 0);
}

TEST_F(LevelSelectTest, ThumbnailsComeAFewAFrameThePageInViewFirst) {
    LevelController& select = Open(60, 21);
    // Counts the items of container k that no longer wait for their picture. With 60 levels and
    // page 2 in view, all three containers are full.
    auto loaded = [&](int k) {
        int count = 0;
        for (const LevelItem* item : select.PoolListController[k])
            count += item->ThumbnailPending() ? 0 : 1;
        return count;
    };
    const int inView = InView(select);
    int before = loaded(0) + loaded(1) + loaded(2);
    EXPECT_LE(before, LevelController::THUMBNAILS_PER_FRAME);
    while (loaded(inView) < 20) {
        RunFrames(1);
        const int now = loaded(0) + loaded(1) + loaded(2);
        EXPECT_LE(now - before, LevelController::THUMBNAILS_PER_FRAME);
        // Also checked in the frame that completes the page in view: its last batch may not spill
        // over into a neighbour, which matters when THUMBNAILS_PER_FRAME changes.
        EXPECT_EQ(now, loaded(inView)) << "a page out of view before the one in view";
        before = now;
        ASSERT_LT(before, 61);
    }
    // Forty pictures are left at this point, so 20 frames suffice from two a frame upwards.
    RunFrames(20);
    EXPECT_EQ(loaded(0) + loaded(1) + loaded(2), 60);
    for (const LevelItem* item : select.PoolListController[inView])
        EXPECT_TRUE(item->Thumbnail->gameObject->activeSelf());
}

}  // namespace
