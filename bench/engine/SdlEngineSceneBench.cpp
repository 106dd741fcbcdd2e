// A real engine scene drawn offscreen by the backend's software rasterizer at 720 x 1280: a board
// of 250 sprites (background, tiles, pieces, highlights, splatters and turned bursts) under the
// orthographic camera, and 40 UI elements (labels, buttons, hearts) on a canvas. One iteration
// is one Engine::Frame: components, layout, sorting and drawing. Compare medians.

#include <benchmark/benchmark.h>

#include "art/BoardColors.h"
#include "art/ShapeArt.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine;
namespace ShapeArt = hexaflip::ShapeArt;
using hexaflip::BoardColors::PLAYER1_COLOR;
using hexaflip::BoardColors::PLAYER2_COLOR;

constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;
constexpr float CAMERA_SIZE = 5;
// The orthographic size is half the view's height, so 10 units span 1280 pixels: 128 pixels per
// unit.
constexpr float PIXELS_PER_UNIT = HEIGHT / (2 * CAMERA_SIZE);

// The z of the position decides what covers what, not the order of the calls: background 10, tiles
// 1, splatters 0.5, pieces 0, bursts -0.1, highlights -0.5, from back to front.
void AddSprite(const Sprite& sprite, Vector3 position, float rotation = 0) {
    GameObject* object = GameObject::Create("Sprite");
    object->transform->localPosition = position;
    object->transform->localRotation = rotation;
    object->AddComponent<SpriteRenderer>()->sprite = sprite;
}

// Returns the rect rather than the object; callers go through its gameObject to add the label or
// image that gives the element its content.
ui::RectTransform* AddUi(Transform* canvas, Vector2 size, Vector2 position) {
    GameObject* object = GameObject::Create("Ui", canvas);
    auto* rect = object->AddComponent<ui::RectTransform>();
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return rect;
}

void BuildScene() {
    GameObject::Create("Main Camera")->AddComponent<Camera>()->orthographicSize = CAMERA_SIZE;
    // Pictures made at the size they are drawn, as the game's scenes make them.
    const auto sprite = [](const Image& image) {
        // At the camera's own scale one picture pixel covers one screen pixel. The 720 x 1280
        // background thus becomes 5.625 x 10 units and fills the view.
        return Sprite::FromImage(image, PIXELS_PER_UNIT);
    };
    // The factor 0.75 must match the one in the cell positions below, or the tiles would overlap
    // or gap differently.
    const int tileWidth = static_cast<int>(ShapeArt::HEX_TILE_WIDTH * PIXELS_PER_UNIT * 0.75f);
    const int tileHeight = static_cast<int>(ShapeArt::HEX_TILE_HEIGHT * PIXELS_PER_UNIT * 0.75f);
    // Multiplied before dividing, since 4 / 5 alone is 0 in integers.
    const int gem = tileHeight * 4 / 5;
    const Sprite background =
        sprite(ShapeArt::Honeycomb(WIDTH, HEIGHT, {0.18f, 0.13f, 0.34f, 1},
                                   {0.07f, 0.05f, 0.16f, 1}, {0.42f, 0.36f, 0.7f, 0.55f}, 100));
    const Sprite tile = sprite(
        ShapeArt::HexTile(tileWidth, tileHeight, {0.85f, 0.82f, 0.75f, 1}, {0.3f, 0.3f, 0.3f, 1}));
    const Sprite warm = sprite(ShapeArt::GlossyGem(gem, PLAYER1_COLOR));
    const Sprite cool = sprite(ShapeArt::FacetedGem(gem, PLAYER2_COLOR));
    const Sprite ring = sprite(ShapeArt::SelectionRing(gem, {1, 0.9f, 0.3f, 1}));
    const Sprite marker = sprite(ShapeArt::CloneMarker(tileWidth, tileHeight, {0.4f, 1, 0.5f, 1}));
    const Sprite splatter = sprite(ShapeArt::Splatter(gem, PLAYER1_COLOR, 3));
    const Sprite burst = sprite(ShapeArt::Burst(gem / 2, PLAYER1_COLOR));

    AddSprite(background, {0, 0, 10});
    // A 9 x 22 doubled-row board at three quarters of the cell spacing: 99 cells.
    std::vector<Vector3> cells;
    for (int y = 0; y < 22; ++y) {
        for (int x = 0; x < 9; ++x) {
            // Even rows hold five cells and odd rows four, so each pair of rows adds nine.
            // Subtracting 4 and 10.5 centres the board on the origin: x runs from -2.16 to 2.16.
            if ((x + y) % 2 == 0) {
                cells.push_back({(x - 4) * 0.72f * 0.75f, (y - 10.5f) * 0.42f * 0.75f, 0});
            }
        }
    }
    for (const Vector3& cell : cells) {
        AddSprite(tile, cell + Vector3{0, 0, 1});
    }
    for (size_t i = 0; i < 80; ++i) {
        AddSprite(i % 2 == 0 ? warm : cool, cells[i]);
    }
    // Pieces took cells 0 to 79, so the highlights go on the 19 free ones, 80 to 98. The twentieth
    // wraps round to cell 80 again; without the modulo it would index past the end.
    for (size_t i = 0; i < 20; ++i) {
        AddSprite(i % 3 == 0 ? ring : marker, cells[80 + i % 19] + Vector3{0, 0, -0.5f});
    }
    // Even cells only, 0 to 78, each under a warm piece of the same player's colour.
    for (size_t i = 0; i < 40; ++i) {
        AddSprite(splatter, cells[i * 2] + Vector3{0, 0, 0.5f});
    }
    // The angles run from 10 to 334 degrees in steps of 36 and never hit a multiple of 90, so each
    // burst is drawn truly turned.
    for (int i = 0; i < 10; ++i) {
        AddSprite(burst, cells[i * 7] + Vector3{0.1f, 0.1f, -0.1f}, i * 36.0f + 10);
    }

    auto* canvas = GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
    const Sprite button = Sprite::FromImage(ShapeArt::RoundedRect(240, 96, 28, {1, 1, 1, 1}));
    const Sprite heart = Sprite::FromImage(ShapeArt::Heart(64, {0.9f, 0.15f, 0.25f, 1}));
    const char* texts[] = {"Level 12", "Score 1250", "Player 1", "Player 2", "Menu"};
    for (int i = 0; i < 40; ++i) {
        // Four columns and ten rows, from the top left: element 6 is in column 2 of row 1, at
        // (140, 700). The kinds alternate by i % 3, giving 14 labels, 13 buttons and 13 hearts.
        const Vector2 position{-400.0f + (i % 4) * 270, 880.0f - (i / 4) * 180};
        if (i % 3 == 0) {
            auto* label = AddUi(canvas->transform, {300, 80}, position)
                              ->gameObject->AddComponent<ui::Label>();
            // Labels have i = 0, 3, 6, 9, 12 and so on, which pick texts 0, 3, 1, 4, 2, so all
            // five appear.
            label->text = texts[i % 5];
            label->fontSize = 44;
        } else if (i % 3 == 1) {
            auto* image = AddUi(canvas->transform, {240, 96}, position)
                              ->gameObject->AddComponent<ui::Image>();
            image->sprite = button;
            // The button picture is white, so its colour comes from here.
            image->color = {0.3f, 0.6f, 0.35f, 1};
        } else {
            AddUi(canvas->transform, {64, 64}, position)
                ->gameObject->AddComponent<ui::Image>()
                ->sprite = heart;
        }
    }
}

void BM_EngineSceneFrame(benchmark::State& state) {
    auto backend = SdlBackend::CreateOffscreen(WIDTH, HEIGHT);
    Engine engine(*backend);
    engine.RegisterScene("Bench", BuildScene);
    engine.LoadSceneNow("Bench");
    engine.Frame(1.0f / 60);  // first frame: starts and text rendering
    for (auto _ : state) {
        engine.Frame(1.0f / 60);
    }
}
// Each repetition calls the function again and so builds a new backend and scene; only the
// aggregates over the seven are printed.
BENCHMARK(BM_EngineSceneFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly();

}  // namespace
