// Presses at screen points on the real game scene: each must reach the hexagon under the
// pointer, wherever in the hexagon it lands and whatever the cell shows.

#include <string>
#include <vector>

#include "GameSceneTestFixture.h"
#include "art/ShapeArt.h"
#include "engine/Camera.h"

namespace gametest {
namespace {

using hexaflip::CellController;
using hexaflip::CellType;
namespace art = hexaflip::ShapeArt;

class BoardHitTest : public GameSceneTest {
  protected:
    void OpenLevel(int level) {
        hexaflip::GameSceneSettings settings;
        settings.Opening = hexaflip::Opening::Level;
        settings.Level = level;
        OpenScene(settings);
        RunFrames(2);
    }

    // Where a point of a cell, in tile units from its centre, lies on the screen.
    static engine::Vector2 ScreenPoint(const CellController& cell, float x, float y) {
        const engine::Vector3 world = cell.transform->TransformPoint({x, y, 0});
        return engine::Camera::main()->WorldToScreenPoint(world);
    }

    // Points across the tile, kept a little inside its edges (a press on a seam may go either
    // way): a grid of 9 x 9 over the tile's rectangle, without the corners outside the hexagon.
    static std::vector<engine::Vector2> PointsInTile() {
        std::vector<engine::Vector2> points;
        constexpr float INSET = 0.92f;
        for (int i = 0; i < 9; ++i) {
            for (int j = 0; j < 9; ++j) {
                const float x = (i - 4) / 4.0f * art::HEX_TILE_WIDTH / 2;
                const float y = (j - 4) / 4.0f * art::HEX_TILE_HEIGHT / 2;
                if (art::InsideHexTile(x / INSET, y / INSET))
                    points.push_back({x, y});
            }
        }
        return points;
    }

    // Every press that reached another cell than the one under it, as "x,y -> name".
    std::vector<std::string> MisdirectedPresses() {
        std::vector<std::string> wrong;
        const auto& cells = Board().GetBoard();
        for (int x = 0; x < cells.SizeX(); ++x) {
            for (int y = 0; y < cells.SizeY(); ++y) {
                const CellController* cell = cells.At(x, y);
                if (!cell->gameObject->activeInHierarchy())
                    continue;
                for (const engine::Vector2& point : PointsInTile()) {
                    const engine::Vector2 screen = ScreenPoint(*cell, point.x, point.y);
                    engine::GameObject* hit = engine.PressScreen(screen.x, screen.y);
                    if (!hit || !hit->transform->IsChildOf(cell->transform)) {
                        wrong.push_back(std::to_string(x) + "," + std::to_string(y) + " -> " +
                                        (hit ? hit->name : std::string("nothing")));
                    }
                }
            }
        }
        return wrong;
    }
};

TEST_F(BoardHitTest, EveryPressInsideAHexagonReachesItsCell) {
    OpenLevel(1);
    // The board takes no presses as moves here: only where they land is looked at.
    Play().DisableBoardClicks = true;
    const std::vector<std::string> wrong = MisdirectedPresses();
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " presses went astray, the first "
                               << (wrong.empty() ? "" : wrong.front());
}

TEST_F(BoardHitTest, PressesStillReachTheirCellsBesideALitPiece) {
    OpenLevel(1);
    // Select a piece of Player1: its ring and the destination marks light up around it.
    const auto& cells = Board().GetBoard();
    CellController* piece = nullptr;
    for (int x = 0; x < cells.SizeX() && !piece; ++x) {
        for (int y = 0; y < cells.SizeY() && !piece; ++y) {
            if (cells.At(x, y)->CellType == CellType::Player1)
                piece = cells.At(x, y);
        }
    }
    ASSERT_NE(piece, nullptr);
    const engine::Vector2 centre = ScreenPoint(*piece, 0, 0);
    engine.PressScreen(centre.x, centre.y);
    ASSERT_EQ(Board().SelectedCell(), piece);
    ASSERT_TRUE(piece->SelectedArea->shown());

    Play().DisableBoardClicks = true;
    const std::vector<std::string> wrong = MisdirectedPresses();
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " presses went astray, the first "
                               << (wrong.empty() ? "" : wrong.front());
    EXPECT_EQ(Board().SelectedCell(), piece);
}

}  // namespace
}  // namespace gametest
