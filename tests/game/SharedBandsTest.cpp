// A frame shared out among threads band by band is the frame one thread draws, bit for bit: the
// game scene at its busiest (a full board, a jump that captures six, their new colours growing
// over the splatters), drawn whole and then frame after frame where it changed, at several
// sizes (so several counts and widths of bands) and with two to four workers.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/platform/software/SoftwareRenderer.h"
#include "play/BoardManager.h"
#include "play/DestroySplatter.h"
#include "scenes/GameScene.h"
#include "session/GameManager.h"

namespace gametest {
namespace {

// The headless backend, keeping every texture's pixels for the renderers to draw with.
class PicturesKept : public engine::HeadlessBackend {
  public:
    using HeadlessBackend::HeadlessBackend;
    engine::TextureId CreateTexture(const engine::Image& image) override {
        const engine::TextureId id = HeadlessBackend::CreateTexture(image);
        pictures[id] = image;
        return id;
    }
    std::map<engine::TextureId, engine::Image> pictures;
};

// Every cell taken but the jump's destination, (5, 9), and a few in a corner so that the game
// goes on: the player's pieces at (5, 5) and below it, the enemy's all around the destination.
std::string FullBoard() {
    std::string text = "#Board 11 19\n#AI 0\n";
    for (int x = 0; x < 11; ++x) {
        for (int y = 0; y < 19; ++y) {
            const bool empty = (x == 5 && y == 9) || (x + y >= 24 && (x + y) % 2 == 0);
            const int type = (x + y) % 2 != 0 ? 3 : y < 7 ? 1 : 2;
            if (!empty)
                text +=
                    std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(type) + "\n";
        }
    }
    return text;
}

struct Size {
    int width, height;
};

class SharedBands : public testing::TestWithParam<Size> {
  protected:
    PicturesKept backend{GetParam().width, GetParam().height};
    engine::Engine engine{backend};

    SharedBands() { engine::Time::Reset(); }
    ~SharedBands() override { engine::Time::Reset(); }

    // The renderer's copy of each texture, made on first use.
    struct Drawing {
        std::unique_ptr<engine::SoftwareRenderer> renderer;
        std::map<engine::TextureId, engine::TextureId> textures;
    };
    void DrawLastFrame(Drawing& drawing) {
        engine::SoftwareRenderer& renderer = *drawing.renderer;
        renderer.BeginFrame(backend.lastClearColor());
        for (engine::DrawQuad quad : backend.lastFrame()) {
            if (quad.texture != 0) {
                auto [at, added] = drawing.textures.try_emplace(quad.texture, 0);
                if (added)
                    at->second = renderer.CreateTexture(backend.pictures.at(quad.texture));
                quad.texture = at->second;
            }
            renderer.Draw(quad);
        }
        renderer.EndFrame();
    }
};

TEST_P(SharedBands, AnyNumberOfWorkersDrawsTheSamePicture) {
    auto* manager =
        engine::GameObject::Create("GameManager")->AddComponent<hexaflip::GameManager>();
    manager->enabled = false;
    manager->GameState.emplace();
    manager->Levels = {FullBoard()};
    hexaflip::GameSceneSettings settings;
    settings.Opening = hexaflip::Opening::Level;
    hexaflip::RegisterGameScene(engine, settings);
    engine.LoadSceneNow(hexaflip::GAME_SCENE);
    engine.Frame(1.0f / 60);
    ASSERT_NE(hexaflip::BoardManager::instance, nullptr);
    hexaflip::BoardManager::instance->MakeMove(5, 5, 5, 9, hexaflip::CellType::Player1);

    // The first draws alone; the others share out every redraw, however small.
    std::vector<Drawing> drawings;
    for (int helpers = 0; helpers < 4; ++helpers) {
        auto renderer = std::make_unique<engine::SoftwareRenderer>(GetParam().width,
                                                                   GetParam().height, helpers);
        renderer->ShareFrom(helpers == 0 ? std::numeric_limits<long long>::max() : 0);
        drawings.push_back({std::move(renderer), {}});
    }
    // From the first frame of the move (drawn whole) on, through the captures.
    size_t splatters = 0;
    for (int frame = 0; frame < 90; ++frame) {
        engine.Frame(1.0f / 60);
        if (frame == 78)
            splatters = hexaflip::BoardManager::instance->Board->gameObject
                            ->GetComponentsInChildren<hexaflip::DestroySplatter>()
                            .size();
        if (frame % 3 != 0 && frame < 75)
            continue;
        for (Drawing& drawing : drawings)
            DrawLastFrame(drawing);
        const engine::SoftwareRenderer& alone = *drawings[0].renderer;
        const size_t pixels = static_cast<size_t>(alone.Width()) * alone.Height();
        for (size_t d = 1; d < drawings.size(); ++d) {
            const engine::SoftwareRenderer& shared = *drawings[d].renderer;
            const auto first =
                std::mismatch(alone.Pixels(), alone.Pixels() + pixels, shared.Pixels()).first;
            ASSERT_EQ(first, alone.Pixels() + pixels)
                << "frame " << frame << ", " << d + 1 << " workers: pixel "
                << first - alone.Pixels() << " differs";
        }
    }
    EXPECT_EQ(splatters, 6u) << "the move captured six";
}

INSTANTIATE_TEST_SUITE_P(Sizes, SharedBands,
                         testing::Values(Size{540, 900}, Size{1080, 1920}, Size{2560, 1440}),
                         [](const testing::TestParamInfo<Size>& size) {
                             return std::to_string(size.param.width) + "x" +
                                    std::to_string(size.param.height);
                         });

}  // namespace
}  // namespace gametest
