// More games: the control on the start screen hands the configured address to the platform's
// opener.

#include "GameSceneTestFixture.h"

namespace gametest {
namespace {

using MoreGamesTest = GameSceneTest;

TEST_F(MoreGamesTest, TheControlOpensTheConfiguredAddress) {
    struct Case {
        std::optional<std::string> setting;  // empty: the scene's own
        std::string opened;
    };
    const Case cases[] = {
        {std::nullopt, hexaflip::DEFAULT_MORE_GAMES_URL},
        {"https://games.example/publisher?page=2", "https://games.example/publisher?page=2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        backend.openedUrls.clear();
        hexaflip::GameSceneSettings settings;
        if (c.setting)
            settings.MoreGamesUrl = *c.setting;
        OpenScene(settings);
        engine::GameObject* control = engine.FindObject("MoreGames");
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(engine.Press(control));
        EXPECT_EQ(backend.openedUrls, std::vector<std::string>{c.opened});
    }
}

}  // namespace
}  // namespace gametest
