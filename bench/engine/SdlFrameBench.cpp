// One frame of a busy board offscreen with the backend's own software rasterizer: the worst
// case for a device without a GPU driver. Reports the CPU time of a frame; the median of the
// repetitions is the figure to compare.

#include <benchmark/benchmark.h>

#include "art/BoardColors.h"
#include "art/ShapeArt.h"
#include "engine/platform/sdl/SdlBackend.h"

namespace {

using namespace engine;
namespace ShapeArt = hexaflip::ShapeArt;
using hexaflip::BoardColors::PLAYER1_COLOR;
using hexaflip::BoardColors::PLAYER2_COLOR;

constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;

DrawQuad Quad(TextureId texture, float x, float y, float width, float height) {
    DrawQuad quad;
    quad.texture = texture;
    quad.centerX = x;
    quad.centerY = y;
    quad.width = width;
    quad.height = height;
    return quad;
}

struct Scene {
    std::unique_ptr<SdlBackend> backend = SdlBackend::CreateOffscreen(WIDTH, HEIGHT);
    std::vector<DrawQuad> sprites;
    std::vector<DrawQuad> ui;

    Scene() {
        const TextureId background = backend->CreateTexture(
            ShapeArt::Honeycomb(WIDTH, HEIGHT, {0.16f, 0.12f, 0.3f, 1}, {0.07f, 0.05f, 0.15f, 1},
                                {0.35f, 0.3f, 0.6f, 0.6f}, 60));
        const TextureId tile = backend->CreateTexture(
            ShapeArt::HexTile(96, 84, {0.85f, 0.82f, 0.75f, 1}, {0.3f, 0.3f, 0.3f, 1}));
        const TextureId warm = backend->CreateTexture(ShapeArt::GlossyGem(72, PLAYER1_COLOR));
        const TextureId cool = backend->CreateTexture(ShapeArt::FacetedGem(72, PLAYER2_COLOR));
        const TextureId ring =
            backend->CreateTexture(ShapeArt::SelectionRing(84, {1, 0.9f, 0.3f, 1}));
        const TextureId marker =
            backend->CreateTexture(ShapeArt::CloneMarker(96, 84, {0.4f, 1, 0.5f, 1}));
        const TextureId splatter = backend->CreateTexture(ShapeArt::Splatter(64, PLAYER1_COLOR, 3));
        const TextureId burst = backend->CreateTexture(ShapeArt::Burst(48, PLAYER1_COLOR));
        const TextureId panel =
            backend->CreateTexture(ShapeArt::RoundedRect(200, 80, 20, {0.3f, 0.6f, 0.35f, 0.9f}));
        const TextureId heart =
            backend->CreateTexture(ShapeArt::Heart(48, {0.9f, 0.15f, 0.25f, 1}));
        std::vector<std::pair<TextureId, Image>> labels;
        for (const char* text : {"Level 12", "Score 1250", "Player 1", "Player 2", "Menu"}) {
            Image image = backend->RenderText(text, 32);
            labels.emplace_back(backend->CreateTexture(image), std::move(image));
        }

        // A full-screen background, then a 9 x 22 doubled-row board (99 cells) with 80 pieces,
        // 20 highlights, 40 splatters and 10 bursts in flight (the only turned sprites): 250.
        sprites.push_back(Quad(background, WIDTH / 2.0f, HEIGHT / 2.0f, WIDTH, HEIGHT));
        std::vector<std::pair<float, float>> cells;
        for (int y = 0; y < 22; ++y) {
            for (int x = 0; x < 9; ++x) {
                if ((x + y) % 2 == 0) {
                    cells.emplace_back(72 + x * 72.0f, 200 + y * 42.0f);
                }
            }
        }
        for (const auto& [cx, cy] : cells) {
            sprites.push_back(Quad(tile, cx, cy, 96, 84));
        }
        for (size_t i = 0; i < 80; ++i) {
            const auto& [cx, cy] = cells[i];
            sprites.push_back(Quad(i % 2 == 0 ? warm : cool, cx, cy, 72, 72));
        }
        for (size_t i = 0; i < 20; ++i) {
            const auto& [cx, cy] = cells[80 + i % 19];
            sprites.push_back(Quad(i % 3 == 0 ? ring : marker, cx, cy, 96, 84));
        }
        for (size_t i = 0; i < 40; ++i) {
            const auto& [cx, cy] = cells[i * 2];
            sprites.push_back(Quad(splatter, cx, cy, 64, 64));
        }
        for (int i = 0; i < 10; ++i) {
            DrawQuad flying = Quad(burst, 100.0f + i * 50, 300.0f + i * 60, 48, 48);
            flying.rotationDegrees = i * 36.0f + 10;
            sprites.push_back(flying);
        }
        for (int i = 0; i < 40; ++i) {
            const float x = 90.0f + (i % 4) * 180;
            const float y = 60.0f + (i / 4) * 120;
            if (i % 3 == 0) {
                const auto& [texture, image] = labels[i % labels.size()];
                ui.push_back(Quad(texture, x, y, float(image.width), float(image.height)));
            } else if (i % 3 == 1) {
                ui.push_back(Quad(panel, x, y, 200, 80));
            } else {
                ui.push_back(Quad(heart, x, y, 40, 40));
            }
        }
    }
};

void BM_SoftwareFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.backend->BeginFrame({0, 0, 0, 1});
        for (const DrawQuad& quad : scene.sprites) {
            scene.backend->Draw(quad);
        }
        for (const DrawQuad& quad : scene.ui) {
            scene.backend->Draw(quad);
        }
        scene.backend->EndFrame();
    }
    state.counters["quads"] = static_cast<double>(scene.sprites.size() + scene.ui.size());
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly();

// The same scene without the full-screen background: what the sprites themselves cost.
void BM_SoftwareFrameSpritesOnly(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.backend->BeginFrame({0, 0, 0, 1});
        for (size_t i = 1; i < scene.sprites.size(); ++i) {
            scene.backend->Draw(scene.sprites[i]);
        }
        scene.backend->EndFrame();
    }
}
BENCHMARK(BM_SoftwareFrameSpritesOnly)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly();

// The same scene with the UI scaled by a factor that changes every frame (a UI in motion):
// every UI quad is filtered afresh, none comes from a kept scaled picture.
void BM_SoftwareFrameScalingUi(benchmark::State& state) {
    Scene scene;
    int frame = 0;
    for (auto _ : state) {
        const float scale = 0.6f + 0.002f * static_cast<float>(frame++ % 50);
        scene.backend->BeginFrame({0, 0, 0, 1});
        for (const DrawQuad& quad : scene.sprites) {
            scene.backend->Draw(quad);
        }
        for (DrawQuad quad : scene.ui) {
            quad.width *= scale;
            quad.height *= scale;
            scene.backend->Draw(quad);
        }
        scene.backend->EndFrame();
    }
}
BENCHMARK(BM_SoftwareFrameScalingUi)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly();

// The floor: a cleared frame and nothing else, to read the others as ratios on a busy machine.
void BM_SoftwareFrameClearOnly(benchmark::State& state) {
    auto backend = SdlBackend::CreateOffscreen(WIDTH, HEIGHT);
    for (auto _ : state) {
        backend->BeginFrame({0, 0, 0, 1});
        backend->EndFrame();
    }
}
BENCHMARK(BM_SoftwareFrameClearOnly)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly();

}  // namespace
