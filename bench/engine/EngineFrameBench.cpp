// One frame of a board-sized scene on the headless backend: 250 sprites under a board root
// and 40 UI elements (panels, images, labels, buttons in a grid), with a running sequence on
// every cell.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine;

class Pulse : public Component {
  public:
    Sequence Run() {
        // The sequence never ends: each resume sets the width from the frame count, then waits for
        // the next frame, so the scale steps from 1.0 to 1.9 and drops back. Frame 27 gives 1 +
        // 0.1 * 7 = 1.7.
        for (;;) {
            transform->localScale.x = 1 + 0.1f * static_cast<float>(Time::frameCount % 10);
            co_await NextFrame{};
        }
    }
    void Start() override { StartSequence(Run()); }
};

void BuildScene() {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform->localPosition = {5, 3, -10};
    cameraObject->AddComponent<Camera>()->orthographicSize = 7;

    Image pixels{64, 64, std::vector<uint8_t>(64 * 64 * 4, 255)};
    // 64 pixels at 64 per unit make a tile one unit square, larger than the 0.72 by 0.42 spacing
    // below, so neighbours overlap.
    Sprite tile = Sprite::FromImage(pixels, 64);
    auto* board = GameObject::Create("Board");
    for (int i = 0; i < 250; ++i) {
        auto* cell = GameObject::Create("Tile_" + std::to_string(i), board->transform);
        // Rows of 15, filled by index: tile 47 is in column 2 of row 3, at (1.44, 1.26, -0.01).
        // The depth cycles through three values, so side-by-side tiles in a row differ in depth.
        cell->transform->localPosition = {0.72f * (i % 15), 0.42f * (i / 15), -0.005f * (i % 3)};
        auto* sr = cell->AddComponent<SpriteRenderer>();
        sr->sprite = tile;
        // Tiles 0, 5, 10 and so on pulse: 50 of the 250.
        if (i % 5 == 0)
            cell->AddComponent<Pulse>();
    }

    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    auto* page = GameObject::Create("Page", canvas->transform);
    auto* pageRect = page->AddComponent<ui::RectTransform>();
    pageRect->sizeDelta = {1000, 1400};
    auto* grid = page->AddComponent<ui::GridLayout>();
    // Four columns take 4 * 220 + 3 * 20 = 940 of the page's 1000 width; 13 buttons need four
    // rows, also 940, within its 1400 height.
    grid->columnCount = 4;
    grid->cellSize = {220, 220};
    grid->spacing = {20, 20};
    // 13 buttons of three elements each, and the page: 40 elements.
    for (int i = 0; i < 13; ++i) {
        auto* item = GameObject::Create("Level", page->transform);
        item->AddComponent<ui::RectTransform>();
        item->AddComponent<ui::Image>()->sprite = tile;
        item->AddComponent<ui::Button>();
        auto* number = GameObject::Create("Number", item->transform);
        number->AddComponent<ui::RectTransform>()->Stretch();
        number->AddComponent<ui::Label>()->text = std::to_string(i + 1);
        auto* score = GameObject::Create("Score", item->transform);
        score->AddComponent<ui::RectTransform>()->sizeDelta = {200, 40};
        score->AddComponent<ui::Label>()->text = "100";
    }
}

void BM_HeadlessFrame(benchmark::State& state) {
    // Declared before the engine that is built on it, so it is destroyed after it.
    HeadlessBackend backend(1080, 1920);
    Engine engine(backend);
    engine.RegisterScene("Bench", BuildScene);
    engine.LoadSceneNow("Bench");
    engine.Frame(1.0f / 60);  // first frame: starts, text textures
    for (auto _ : state) {
        engine.Frame(1.0f / 60);
        benchmark::DoNotOptimize(backend.lastFrame().data());
    }
    // Read once after the loop, from the last frame drawn, so the count adds nothing to the
    // measured time.
    state.counters["quads"] = static_cast<double>(backend.lastFrame().size());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
