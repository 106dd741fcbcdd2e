// Rewarded videos: the manager, the reward of a watched video, and the control that offers one.

#include <algorithm>

#include "ServicesTestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "services/AdManager.h"
#include "services/AdsButtonUI.h"

namespace gametest {
namespace {

using hexaflip::AdManager;
using hexaflip::ShowResult;

using AdManagerTest = ServicesTest;

TEST_F(AdManagerTest, StartSendsTheConsentThenInitialisesWithTheGameId) {
    OpenGame(3);
    ASSERT_EQ(ads.metaData.size(), 1u);
    EXPECT_EQ(ads.metaData[0].Category, "gdpr");
    // The whole map is compared, so a second key beside the consent would fail too, and the value
    // has to be the text "false".
    EXPECT_EQ(ads.metaData[0].Values, (std::map<std::string, std::string>{{"consent", "false"}}));
    ASSERT_EQ(ads.initializedWith.size(), 1u);
    EXPECT_EQ(ads.initializedWith[0], AdManager::AdsGameId);
    // Only the form of the id is checked: seven characters, each a decimal digit, so an empty id
    // or a stray space fails.
    EXPECT_EQ(AdManager::AdsGameId.size(), 7u);
    EXPECT_TRUE(std::all_of(AdManager::AdsGameId.begin(), AdManager::AdsGameId.end(),
                            [](char c) { return c >= '0' && c <= '9'; }));
}

TEST_F(AdManagerTest, OnlyAVideoWatchedToTheEndForHeartsGrantsAndStartsAGame) {
    struct Case {
        const char* name;
        int hearts;
        const char* reward;
        ShowResult result;
        int heartsAfter;
        bool gameStarts;
    };
    // A finished video adds two hearts up to a limit of three: 0 becomes 2, while 2 would become 4
    // and stops at 3. The other rows each change one thing, the result or the reward's text, and
    // expect the hearts untouched and no game started.
    const Case cases[] = {
        {"finished at 0 of 3", 0, "AddHeart", ShowResult::Finished, 2, true},
        {"finished at 2 of 3: capped", 2, "AddHeart", ShowResult::Finished, 3, true},
        {"skipped", 0, "AddHeart", ShowResult::Skipped, 0, false},
        {"failed", 0, "AddHeart", ShowResult::Failed, 0, false},
        {"another reward", 0, "AddCoins", ShowResult::Finished, 0, false},
        {"reward text differs in case", 0, "addheart", ShowResult::Finished, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened anew for each case, so that neither the hearts nor a game started by the case
        // before count in this one.
        OpenGame(c.hearts);
        // Has to come before ShowAd, which shows nothing while no video is ready.
        ads.ready = true;
        AdManager::instance->ShowAd(c.reward);
        ASSERT_TRUE(ads.Playing());
        ads.Close(c.result);
        RunFrames(1);
        EXPECT_EQ(Record().Hearts, c.heartsAfter);
        EXPECT_EQ(GameRunning(), c.gameStarts);
    }
}

TEST_F(AdManagerTest, NoVideoReadyShowsNothing) {
    OpenGame(0);
    EXPECT_FALSE(AdManager::instance->AdReady());
    AdManager::instance->ShowAd("AddHeart");
    EXPECT_TRUE(ads.shownPlacements.empty());
    EXPECT_EQ(Record().Hearts, 0);
}

TEST_F(AdManagerTest, TheManagerOfTheFirstLoadLivesOnAndStartsTheServiceOnce) {
    OpenGame(3);
    // Kept from before the reload: afterwards the instance must still be this object, and the
    // service must not have been initialised a second time.
    AdManager* first = AdManager::instance;
    engine.LoadScene(hexaflip::GAME_SCENE);
    RunFrames(2);
    EXPECT_EQ(AdManager::instance, first);
    EXPECT_FALSE(first->IsDestroyed());
    EXPECT_EQ(ads.initializedWith.size(), 1u);
}

class AdsButtonTest : public ServicesTest {
  protected:
    engine::ui::Button* button = nullptr;
    engine::ui::Label* text = nullptr;
    engine::ui::Label* offer = nullptr;

    // A control with a caption, as the out-of-lives panel has.
    void MakeControl(const char* reward) {
        // The canvas comes from the opened scene, so a test calls OpenGame before MakeControl.
        auto* canvas = engine.FindObject("Canvas");
        auto* object = engine::GameObject::Create("WatchVideo", canvas->transform);
        object->AddComponent<engine::ui::RectTransform>()->sizeDelta = {400, 120};
        object->AddComponent<engine::ui::Image>();
        button = object->AddComponent<engine::ui::Button>();
        auto* caption = engine::GameObject::Create("Caption", object->transform);
        caption->AddComponent<engine::ui::RectTransform>()->Stretch();
        // The caption is not handed to the AdsButtonUI, unlike the offer line, yet the tests
        // expect its colour to follow the readiness.
        text = caption->AddComponent<engine::ui::Label>();
        text->text = "Watch a video";
        offer = engine::GameObject::Create("Offer", canvas->transform)
                    ->AddComponent<engine::ui::Label>();
        // Set before the component gets the label; the offer line has to return to exactly this
        // text once a video is ready.
        offer->text = "Watch a video for two hearts";
        auto* ui = object->AddComponent<hexaflip::AdsButtonUI>();
        ui->rewardType = reward;
        ui->Offer = offer;
    }
};

TEST_F(AdsButtonTest, GreyedWhileNoVideoIsReadyAndWhiteInTheFirstFrameOneIs) {
    OpenGame(0);
    MakeControl("AddHeart");
    RunFrames(3);
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(text->color, hexaflip::AdsButtonUI::NOT_READY_TEXT_COLOR);
    // Pins the constant itself to grey 110 of 255, fully opaque, which the comparison with the
    // constant alone would not.
    EXPECT_EQ(text->color, (engine::Color{110 / 255.0f, 110 / 255.0f, 110 / 255.0f, 1}));
    engine.Press(button->gameObject);
    EXPECT_TRUE(ads.shownPlacements.empty());

    ads.ready = true;
    RunFrames(1);
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(text->color, (engine::Color{1, 1, 1, 1}));

    // Readiness can also be lost again, and the control must follow within one frame.
    ads.ready = false;
    RunFrames(1);
    EXPECT_FALSE(button->interactable);
}

TEST_F(AdsButtonTest, AGreyedControlSaysWhyInItsOfferLine) {
    OpenGame(0);
    MakeControl("AddHeart");
    const struct {
        bool ready, loading;
        std::string offer;
    } cases[] = {
        {false, true, hexaflip::AdsButtonUI::LOADING_TEXT},
        {false, false, hexaflip::AdsButtonUI::NONE_TEXT},
        {true, false, "Watch a video for two hearts"},
    };
    // One control goes through all the rows in order, so the last one also proves that the
    // original offer comes back after two other texts have replaced it.
    for (const auto& c : cases) {
        ads.ready = c.ready;
        ads.loading = c.loading;
        RunFrames(1);
        EXPECT_EQ(offer->text, c.offer);
        EXPECT_EQ(button->interactable, c.ready);
    }
}

TEST_F(AdsButtonTest, APressShowsTheVideoForTheControlsReward) {
    OpenGame(0);
    MakeControl("AddHeart");
    ads.ready = true;
    RunFrames(1);
    ASSERT_TRUE(engine.Press(button->gameObject));
    // The placement shown is the same service name whatever the reward; "AddHeart" shows only in
    // the hearts granted below.
    ASSERT_EQ(ads.shownPlacements, std::vector<std::string>{"rewardedVideo"});
    // No frame runs between this and the check, so the two hearts must be granted before Close
    // returns.
    ads.Close(ShowResult::Finished);
    EXPECT_EQ(Record().Hearts, 2);
}

TEST_F(AdsButtonTest, StaysGreyedWithoutAManager) {
    OpenGame(0);
    // The frame after it lets the removal take effect before the control is made.
    engine::Destroy(AdManager::instance->gameObject);
    RunFrames(1);
    MakeControl("AddHeart");
    // With a video ready, the missing manager is the only reason left for the control to stay
    // grey.
    ads.ready = true;
    RunFrames(2);
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(text->color, hexaflip::AdsButtonUI::NOT_READY_TEXT_COLOR);
}

}  // namespace
}  // namespace gametest
