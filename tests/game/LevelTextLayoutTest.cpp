// Every campaign level's title and hint, in every language the game ships, where the player sees
// them: on the level select's cards (whole, in at most two lines: no title is cut) and over the
// board (the title under the level's number, the hint in its two lines), each at a readable
// size and inside its box, on a phone and on the desktop's screens.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameSceneTestFixture.h"
#include "LayoutChecks.h"
#include "engine/ui/Label.h"
#include "screens/GameHud.h"
#include "screens/LevelController.h"
#include "screens/LevelHintBox.h"
#include "screens/LevelItem.h"
#include "session/GameManager.h"
#include "session/LanguageChoice.h"
#include "text/Languages.h"
#include "text/Translation.h"

namespace {

using gametest::Window;
using hexaflip::LevelItem;

using gametest::BuiltAssets;

// Runs the campaign's own text through the live screens, once for each pairing of window and
// language. The constructor picks the language and reads the level files before a test opens its
// scene. One test then deals every level in turn to the cards of the page in view, the other feeds
// every title and hint to the HUD over a single opened level. Both let a frame pass after each
// change, check the layout of what is shown, and compare the text on screen with the text the
// level gives.
class LevelTextLayout : public gametest::GameSceneTest,
                        public testing::WithParamInterface<std::tuple<Window, const char*>> {
  protected:
    LevelTextLayout() : GameSceneTest(BuiltAssets()) {
        hexaflip::LanguageChoice::CommandLine = Language();
        // The whole campaign, not the fixture's first levels.
        gameManager->Levels.clear();
        // Numbers run from level001.txt up to the first file that won't open, so a gap in the
        // numbering would drop every level after it. Both tests ask for at least 300 levels, which
        // catches a list that ends early.
        for (int level = 1;; ++level) {
            char name[32];
            std::snprintf(name, sizeof name, "level%03d.txt", level);
            std::ifstream file(std::filesystem::path(HEXAFLIP_SOURCE_DIR) / "assets" / "levels" /
                               name);
            if (!file)
                break;
            std::stringstream text;
            text << file.rdbuf();
            gameManager->Levels.push_back(text.str());
        }
    }
    // The language choice is static and outlives the fixture, so it is put back here; otherwise
    // later tests in the same process would start in this one's language.
    ~LevelTextLayout() override {
        hexaflip::LanguageChoice::CommandLine.clear();
        hexaflip::text::SetLanguage("en", "");
    }

    static Window Shape() { return std::get<0>(GetParam()); }
    static const char* Language() { return std::get<1>(GetParam()); }
    int Levels() const { return static_cast<int>(gameManager->Levels.size()); }

    // The page in view rests at exactly x = 0. If no page does, as in the middle of a slide, this
    // records a failure and returns an empty list, which the caller has to check.
    static std::vector<LevelItem*> CardsInView(const hexaflip::LevelController& select) {
        for (int k = 0; k < 3; ++k) {
            if (select.Pages[k]->transform->localPosition.x == 0)
                return select.PoolListController[k];
        }
        ADD_FAILURE() << "no page in view";
        return {};
    }
};

TEST_P(LevelTextLayout, EveryTitleShowsWholeOnItsCard) {
    backend.SetScreenSize(Shape().width, Shape().height);
    Record().UnlockedLevels = Levels();
    OpenScene({});
    Play().ShowLevelSelect();
    RunFrames(2);
    ASSERT_EQ(hexaflip::text::CurrentLanguage(), Language());
    ASSERT_NE(hexaflip::LevelController::instance, nullptr);
    ASSERT_GE(Levels(), 300);
    const std::vector<LevelItem*> cards = CardsInView(*hexaflip::LevelController::instance);
    // The loop below steps by the number of cards, so with none it would never end.
    ASSERT_FALSE(cards.empty());
    // The cards of the page in view take each run of levels in turn.
    for (int first = 1; first <= Levels(); first += static_cast<int>(cards.size())) {
        for (size_t c = 0; c < cards.size(); ++c) {
            const int level = first + static_cast<int>(c);
            // The last run may have more cards than levels left, and the spare cards repeat the
            // last level: with 20 cards and 310 levels, the run from 301 gives level 310 to the
            // last eleven.
            cards[c]->InitData({std::min(level, Levels()), 0, level % 7 == 0});
        }
        RunFrames(1);
        SCOPED_TRACE("the cards of levels " + std::to_string(first) + " on");
        gametest::CheckShownLayout(Shape().width, Shape().height);
        for (const LevelItem* card : cards) {
            const std::string title = LevelItem::TitleOf(card->data()->Level);
            std::string shown = card->LevelTitle->text;
            // A title breaks between words, so joining the lines with a space restores it, while a
            // cut title ends in an ellipsis and fails the comparison.
            if (!card->LevelTitleLine2->text.empty())
                shown += " " + card->LevelTitleLine2->text;
            EXPECT_EQ(shown, title) << "level " << card->data()->Level << " is cut on its card";
        }
    }
}

TEST_P(LevelTextLayout, EveryTitleAndHintFitsOverTheBoard) {
    backend.SetScreenSize(Shape().width, Shape().height);
    Record().UnlockedLevels = Levels();
    Record().CurrentLevel = 1;
    hexaflip::GameSceneSettings settings;
    settings.Opening = hexaflip::Opening::Level;
    OpenScene(settings);
    RunFrames(2);
    ASSERT_EQ(hexaflip::text::CurrentLanguage(), Language());
    hexaflip::GameHud& hud = Play().Hud;
    ASSERT_GE(Levels(), 300);
    int hints = 0;
    for (int level = 1; level <= Levels(); ++level) {
        const std::string hint = LevelItem::HintOf(level);
        hud.ShowLevel(level, LevelItem::TitleOf(level));
        // An empty hint is passed on as well, so the layout is also checked for levels that have
        // none.
        hud.ShowLevelHint(hint);
        RunFrames(1);
        SCOPED_TRACE("level " + std::to_string(level));
        gametest::CheckShownLayout(Shape().width, Shape().height);
        if (hint.empty())
            continue;
        ++hints;
        EXPECT_EQ(hud.LevelHint->ShownText(), hint) << "the hint is shown whole";
    }
    // Without this, a campaign whose hints all came back empty would pass with no hint compared.
    EXPECT_GT(hints, 0) << "the campaign teaches with hints";
}

std::vector<const char*> LanguageCodes() {
    std::vector<const char*> codes;
    for (const hexaflip::text::Language& language : hexaflip::text::Languages())
        codes.push_back(language.code);
    return codes;
}

INSTANTIATE_TEST_SUITE_P(Windows, LevelTextLayout,
                         testing::Combine(testing::Values(Window{480, 800}, Window{1080, 1920},
                                                          Window{1280, 720}, Window{1920, 1080}),
                                          testing::ValuesIn(LanguageCodes())),
                         [](const testing::TestParamInfo<std::tuple<Window, const char*>>& shape) {
                             const Window window = std::get<0>(shape.param);
                             // Gives names such as 480x800_en. GoogleTest accepts only letters,
                             // digits and underscores here, and each name must be unique.
                             return std::to_string(window.width) + "x" +
                                    std::to_string(window.height) + "_" + std::get<1>(shape.param);
                         });

}  // namespace
