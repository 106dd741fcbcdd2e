// Every panel of the game scene on phones of every shape and on the desktop's landscape screens,
// in every language the game ships: no label's text runs out of its rectangle (nor shrinks to
// an unreadable size), no two visible buttons overlap, and every control lies inside the window.
// The panels are found, not listed: each child of every canvas is one, so a screen added later is
// checked too. The local services open theirs on demand: each is opened, the leaderboard empty and
// full.

#include <gtest/gtest.h>

#include "GameSceneTestFixture.h"
#include "LayoutChecks.h"
#include "LocalServicesTestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiRenderer.h"
#include "kit/SaveNotice.h"
#include "platform/PlatformServices.h"
#include "platform/PlayServiceId.h"
#include "screens/HelpPanel.h"
#include "services/desktop/panels/AchievementsScreen.h"
#include "services/desktop/panels/LeaderboardScreen.h"
#include "services/desktop/panels/PurchaseConfirmPanel.h"
#include "services/desktop/panels/RewardedVideoBreak.h"
#include "session/LanguageChoice.h"
#include "text/Languages.h"
#include "text/Translation.h"

namespace {

using engine::GameObject;
using engine::ui::ElementKind;
using engine::ui::Rect;
using engine::ui::UiElement;
using gametest::Describe;
using gametest::PathOf;
using gametest::PIXEL;
using gametest::Window;

using gametest::BuiltAssets;

class LayoutCheck : public gametest::LocalServicesTest,
                    public testing::WithParamInterface<std::tuple<Window, const char*>> {
  protected:
    LayoutCheck() : LocalServicesTest(BuiltAssets()) {
        hexaflip::LanguageChoice::CommandLine = Language();
    }
    ~LayoutCheck() override {
        hexaflip::LanguageChoice::CommandLine.clear();
        hexaflip::text::SetLanguage("en", "");
    }

    static Window Shape() { return std::get<0>(GetParam()); }
    static const char* Language() { return std::get<1>(GetParam()); }

    // The panels: every child of every canvas.
    std::vector<GameObject*> Panels() {
        std::vector<GameObject*> panels;
        for (engine::Component* c : engine.liveComponents()) {
            auto* canvas = dynamic_cast<engine::ui::Canvas*>(c);
            if (canvas == nullptr || canvas->IsDestroyed())
                continue;
            for (engine::Transform* child : canvas->transform->children())
                panels.push_back(child->gameObject);
        }
        return panels;
    }

    // A band of more than this share of a card's height with nothing in it reads as a card too
    // large for its content.
    static constexpr float LARGEST_BAND = 0.15f;

    static engine::Transform* CardOf(const GameObject& panel) {
        for (engine::Transform* child : panel.transform->children()) {
            if (child->gameObject->name == "Card")
                return child;
        }
        ADD_FAILURE() << panel.name << " has no card";
        return panel.transform;
    }

    static void ExpectNoEmptyBand(const std::string& what, const engine::Transform& root) {
        EXPECT_LE(gametest::LargestEmptyBand(root), LARGEST_BAND)
            << what << ": an empty band across " << PathOf(root.gameObject);
    }

    // Every label and picture of `panel` lies inside the window, not only its buttons.
    static void ExpectInsideTheWindow(const std::string& what, const GameObject& panel) {
        const Window window = Shape();
        for (const UiElement& element : engine::ui::ShownElements()) {
            if (element.kind == ElementKind::PanelKind ||
                !element.object->transform->IsChildOf(panel.transform))
                continue;
            const Rect& r = element.screenRect;
            EXPECT_TRUE(r.min.x >= -PIXEL && r.min.y >= -PIXEL && r.max.x <= window.width + PIXEL &&
                        r.max.y <= window.height + PIXEL)
                << what << ": " << PathOf(element.object) << " at " << Describe(r)
                << " leaves the window";
        }
    }

    void CheckScreen(const std::string& what) {
        SCOPED_TRACE(what);
        gametest::CheckShownLayout(Shape().width, Shape().height);
    }
};

TEST_P(LayoutCheck, EveryPanelFitsTheWindow) {
    const Window window = Shape();
    backend.SetScreenSize(window.width, window.height);
    // Three pages of levels, the second in view, with a long title among them.
    Record().UnlockedLevels = 45;
    Record().CurrentLevel = 1;
    hexaflip::GameSceneSettings settings;
    settings.Opening = hexaflip::Opening::Level;
    OpenScene(settings);
    Record().CurrentLevel = 21;
    RunFrames(2);
    ASSERT_EQ(hexaflip::text::CurrentLanguage(), Language());

    const std::vector<GameObject*> panels = Panels();
    ASSERT_GT(panels.size(), 8u);
    std::vector<bool> wasActive;
    for (GameObject* panel : panels)
        wasActive.push_back(panel->activeSelf());
    CheckScreen("the board in play");

    for (size_t p = 0; p < panels.size(); ++p) {
        GameObject* panel = panels[p];
        if (wasActive[p])
            continue;  // shown in play, checked with the board
        for (size_t i = 0; i < panels.size(); ++i)
            panels[i]->SetActive(wasActive[i]);
        panel->SetActive(true);
        RunFrames(2);
        CheckScreen("panel " + PathOf(panel));
        panel->SetActive(false);
    }
}

TEST_P(LayoutCheck, EveryServicePanelFitsTheWindow) {
    backend.SetScreenSize(Shape().width, Shape().height);
    OpenGame(3);
    ASSERT_EQ(hexaflip::text::CurrentLanguage(), Language());
    hexaflip::PlatformServices::GameService().Authenticate(nullptr);
    RunSeconds(hexaflip::LocalGameService::SIGN_IN_SECONDS + 0.1f);
    engine::Transform& canvas = *services->transform;
    // The cards of scores and achievements are as tall as what they hold.
    auto check = [&](const std::string& what, const char* name, bool fitsItsContent = false) {
        RunFrames(2);
        engine::GameObject* panel = engine.FindObject(name);
        ASSERT_NE(panel, nullptr) << what;
        CheckScreen(what);
        ExpectInsideTheWindow(what, *panel);
        if (fitsItsContent)
            ExpectNoEmptyBand(what, *CardOf(*panel));
        engine::Destroy(panel);
        RunFrames(1);
    };
    hexaflip::OpenLeaderboardScreen(GameService(), canvas,
                                    hexaflip::PlayServiceId::leaderboard_high_score);
    check("the empty leaderboard", hexaflip::LEADERBOARD_SCREEN, true);
    // More scores than it shows, of every width.
    for (int64_t score : {5, 40, 300, 2500, 10000, 123456, 7, 80, 999, 4000, 60000, 1})
        hexaflip::PlatformServices::GameService().ReportScore(
            score, hexaflip::PlayServiceId::leaderboard_high_score, nullptr);
    hexaflip::OpenLeaderboardScreen(GameService(), canvas,
                                    hexaflip::PlayServiceId::leaderboard_high_score);
    check("the full leaderboard", hexaflip::LEADERBOARD_SCREEN, true);
    hexaflip::OpenAchievementsScreen(GameService(), canvas);
    check("the achievements", hexaflip::ACHIEVEMENTS_SCREEN, true);
    hexaflip::PurchaseConfirmPanel::Open(
        canvas,
        {hexaflip::text::Tr("Hearts refill"), hexaflip::text::Tr("All your hearts back at once."),
         "$0.99"},
        nullptr);
    check("the purchase", hexaflip::PurchaseConfirmPanel::OBJECT_NAME);
    hexaflip::RewardedVideoBreak::Open(canvas, 15, nullptr);
    check("the video break", hexaflip::RewardedVideoBreak::OBJECT_NAME);
}

// Each page of the help fills its column without an empty band, in both shapes of the window.
TEST_P(LayoutCheck, TheHelpPagesHaveNoEmptyBands) {
    backend.SetScreenSize(Shape().width, Shape().height);
    OpenGame(3);
    Play().ShowHelp();
    RunFrames(2);
    auto* help = Play().HelpPanel->GetComponent<hexaflip::HelpScreen>();
    ASSERT_NE(help, nullptr);
    const engine::Transform* column = nullptr;
    for (const engine::Transform* child : Play().HelpPanel->transform->children()) {
        if (child->gameObject->name == "Column")
            column = child;
    }
    ASSERT_NE(column, nullptr);
    for (size_t page = 0; page < help->Pages.size(); ++page) {
        help->ShowPage(static_cast<int>(page));
        RunFrames(1);
        ExpectNoEmptyBand("help page " + help->Pages[page]->name, *column);
    }
}

// The notice of a failed save comes up over a game: it stays off the header (the counts, the
// hearts, the pause control) and its words fit it.
TEST_P(LayoutCheck, TheSaveNoticeKeepsClearOfTheHeader) {
    backend.SetScreenSize(Shape().width, Shape().height);
    hexaflip::GameSceneSettings settings;
    settings.Opening = hexaflip::Opening::Level;
    OpenScene(settings);
    hexaflip::AddSaveNotice(*gameManager)->Show("The save folder is read-only");
    RunFrames(2);
    CheckScreen("the save notice");
    const engine::GameObject* notice = engine.FindObject("SaveNotice");
    const engine::GameObject* header = engine.FindObject("HeaderCanvas");
    ASSERT_TRUE(notice && header);
    const std::vector<UiElement> shown = engine::ui::ShownElements();
    Rect card;
    for (const UiElement& element : shown) {
        if (element.depth == 1 && element.object->transform->IsChildOf(notice->transform))
            card = element.screenRect;
    }
    ASSERT_GT(card.width(), 0) << "the notice shows";
    for (const UiElement& element : shown) {
        if (element.depth == 0 || !element.object->transform->IsChildOf(header->transform) ||
            element.kind == ElementKind::PanelKind)
            continue;
        const Rect& r = element.screenRect;
        const float w = std::min(r.max.x, card.max.x) - std::max(r.min.x, card.min.x);
        const float h = std::min(r.max.y, card.max.y) - std::max(r.min.y, card.min.y);
        EXPECT_FALSE(w > PIXEL && h > PIXEL) << "the notice " << Describe(card) << " covers "
                                             << PathOf(element.object) << " " << Describe(r);
    }
}

std::vector<const char*> LanguageCodes() {
    std::vector<const char*> codes;
    for (const hexaflip::text::Language& language : hexaflip::text::Languages())
        codes.push_back(language.code);
    return codes;
}

std::string WindowAndLanguage(
    const testing::TestParamInfo<std::tuple<Window, const char*>>& shape) {
    const Window window = std::get<0>(shape.param);
    return std::to_string(window.width) + "x" + std::to_string(window.height) + "_" +
           std::get<1>(shape.param);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LayoutCheck,
    testing::Combine(testing::Values(Window{480, 800}, Window{1080, 1920}, Window{1080, 2400},
                                     Window{1440, 2560}, Window{1280, 720}, Window{1366, 768},
                                     Window{1920, 1080}, Window{2560, 1440}, Window{3840, 2160}),
                     testing::ValuesIn(LanguageCodes())),
    WindowAndLanguage);

// Windows barely wider than tall (an old monitor, a window the player made so), in the
// languages of the longest texts: the landscape arrangements must shrink to them, not run off.
INSTANTIATE_TEST_SUITE_P(NearSquareWindows, LayoutCheck,
                         testing::Combine(testing::Values(Window{1000, 900}, Window{1280, 1024}),
                                          testing::Values("en", "de", "ru")),
                         WindowAndLanguage);

}  // namespace
