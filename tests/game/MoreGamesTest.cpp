// More games: the control on the start screen hands the configured address to the platform's
// opener.

#include "GameSceneTestFixture.h"
#include "engine/ui/RectTransform.h"

namespace gametest {
namespace {

using MoreGamesTest = GameSceneTest;

TEST_F(MoreGamesTest, TheControlOpensTheConfiguredAddress) {
    hexaflip::GameSceneSettings settings;
    settings.MoreGamesUrl = "https://games.example/publisher?page=2";
    OpenScene(settings);
    engine::GameObject* control = engine.FindObject("MoreGames");
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->activeInHierarchy());
    ASSERT_TRUE(engine.Press(control));
    EXPECT_EQ(backend.openedUrls,
              std::vector<std::string>{"https://games.example/publisher?page=2"});
}

// Without an address the control is left out, and the other round controls close up around
// the middle.
TEST_F(MoreGamesTest, WithoutAnAddressTheControlIsLeftOut) {
    OpenScene(hexaflip::GameSceneSettings{});
    EXPECT_FALSE(engine.FindObject("MoreGames")->activeSelf());
    EXPECT_FALSE(engine.FindObject("MoreGamesCaption")->activeSelf());
    float sum = 0;
    for (const char* name : {"Help", "Achievements", "Leaderboard", "Settings"}) {
        engine::GameObject* control = engine.FindObject(name);
        ASSERT_TRUE(control->activeSelf()) << name;
        sum += control->GetComponent<engine::ui::RectTransform>()->anchoredPosition().x;
    }
    EXPECT_NEAR(sum, 0, 1e-3f) << "the row is centred";
    EXPECT_TRUE(backend.openedUrls.empty());
}

}  // namespace
}  // namespace gametest
