// The level select with 500 unlocked levels, offscreen at 1080 x 1920 with the built
// thumbnails: the frame that opens it (its pool, three pages, their pictures and texts), and
// the frames of page turns, each slide's last frame refilling a container. Each iteration is
// one frame; "slowest_ms" is the slowest single frame measured.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "BenchGame.h"
#include "FrameBaseline.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "screens/GamePlayManager.h"
#include "screens/LevelController.h"

namespace {

constexpr int UNLOCKED = 500;
constexpr int CURRENT = 250;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

struct Game {
    std::unique_ptr<engine::SdlBackend> backend;
    engine::Engine engine;

    explicit Game(int width = 1080, int height = 1920)
        : backend(engine::SdlBackend::CreateOffscreen(width, height)),
          engine(*backend, Settings()) {
        engine::Time::Reset();
        hexaflip::GameManager* manager = gamebench::MakeGameManager(gamebench::CampaignLevels());
        manager->GameState->UnlockedLevels = UNLOCKED;
        manager->GameState->CurrentLevel = CURRENT;
        hexaflip::RegisterGameScene(engine, {});
    }
    ~Game() { engine::Time::Reset(); }

    static engine::EngineSettings Settings() {
        engine::EngineSettings settings;
        settings.assetsDir = std::string(HEXAFLIP_BINARY_DIR) + "/assets";
        return settings;
    }

    // The start screen, as a return to the main menu leaves it, with nothing loaded yet.
    void OpenStartScreen() {
        engine::Resources::ClearCache();
        engine.LoadSceneNow(hexaflip::GAME_SCENE);
        engine.Frame(1.0f / 60);
        engine.Frame(1.0f / 60);
    }
};

// The measured frame on its own, so that an instruction profile can collect just this
// (valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*').
[[gnu::noinline]] void MeasuredFrame(engine::Engine& engine) {
    engine.Frame(1.0f / 60);
    benchmark::ClobberMemory();  // not a tail call, so that a sampling profiler sees this frame
}

[[gnu::noinline]] void MeasuredOpen(engine::Engine& engine) {
    hexaflip::GamePlayManager::instance->ShowLevelSelect();
    MeasuredFrame(engine);
    benchmark::ClobberMemory();
}

void BM_LevelSelectOpen(benchmark::State& state) {
    Game game;
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.OpenStartScreen();
        state.ResumeTiming();
        const double start = CpuSeconds();
        MeasuredOpen(game.engine);
        slowest = std::max(slowest, CpuSeconds() - start);
    }
    const hexaflip::LevelController* select = hexaflip::LevelController::instance;
    if (select == nullptr || select->Levels() != UNLOCKED || select->CurrentPage() != 13)
        state.SkipWithError("the level select did not open on the current level's page");
    state.counters["slowest_ms"] = slowest * 1000;
}
BENCHMARK(BM_LevelSelectOpen)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The frames from the press to the end of the screen's fade-in, each timed alone: the opening
// frame, then the fade's, where the whole screen changes every frame. "slowest_ms" is the
// median over the openings of each one's slowest frame in processor time (the helper threads'
// included), "slowest_wall_ms" in time on the clock, "x_fill" the first over a fill of the
// frame. The arguments: the frame's width and height, and 0 to fade each piece of the fading
// screen alone, as before the screen was composed as one picture.
void BM_LevelSelectOpening(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    Game game(width, height);
    game.backend->OffscreenRenderer()->SetComposeGroups(state.range(2) != 0);
    constexpr int FRAMES = 16;  // the fade's 0.2 s at 60 a second, and a few still frames
    std::vector<double> slowest, slowestWall, opening, fading;
    for (auto _ : state) {
        state.PauseTiming();
        game.OpenStartScreen();
        state.ResumeTiming();
        hexaflip::GamePlayManager::instance->ShowLevelSelect();
        double slowestFrame = 0, slowestOnClock = 0;
        for (int frame = 0; frame < FRAMES; ++frame) {
            const double start = CpuSeconds();
            const auto clock = std::chrono::steady_clock::now();
            MeasuredFrame(game.engine);
            const double seconds = CpuSeconds() - start;
            slowestOnClock = std::max(slowestOnClock, gamebench::Seconds(clock));
            slowestFrame = std::max(slowestFrame, seconds);
            (frame == 0 ? opening : fading).push_back(seconds);
        }
        slowest.push_back(slowestFrame);
        slowestWall.push_back(slowestOnClock);
    }
    const double fill = gamebench::FillSeconds(width, height);
    state.counters["slowest_ms"] = gamebench::Median(slowest) * 1000;
    state.counters["slowest_wall_ms"] = gamebench::Median(slowestWall) * 1000;
    state.counters["open_ms"] = gamebench::Median(opening) * 1000;
    state.counters["fade_ms"] = gamebench::Median(fading) * 1000;
    state.counters["x_fill"] = gamebench::Median(slowest) / fill;
}
BENCHMARK(BM_LevelSelectOpening)
    ->ArgsProduct({{1080}, {1920}, {1, 0}})
    ->ArgsProduct({{1920}, {1080}, {1, 0}})
    ->ArgsProduct({{2560}, {1440}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LevelSelectSlidingFrame(benchmark::State& state) {
    Game game;
    game.OpenStartScreen();
    hexaflip::GamePlayManager::instance->ShowLevelSelect();
    game.engine.Frame(1.0f / 60);
    hexaflip::LevelController* select = hexaflip::LevelController::instance;
    if (select == nullptr) {
        state.SkipWithError("no level select");
        return;
    }
    bool forward = true;
    int turns = 0;
    double slowest = 0, slowestWall = 0;
    for (auto _ : state) {
        // Back and forth over four pages, so that every turn refills a container.
        if (!select->Sliding()) {
            if (turns % 4 == 0)
                forward = !forward;
            ++turns;
            forward ? select->OnClickLeft() : select->OnClickRight();
        }
        const double start = CpuSeconds();
        const auto clock = std::chrono::steady_clock::now();
        MeasuredFrame(game.engine);
        slowestWall = std::max(slowestWall, gamebench::Seconds(clock));
        slowest = std::max(slowest, CpuSeconds() - start);
    }
    state.counters["slowest_ms"] = slowest * 1000;
    state.counters["slowest_wall_ms"] = slowestWall * 1000;
    state.counters["x_fill"] = slowest / gamebench::FillSeconds(1080, 1920);
    state.counters["turns"] = turns;
}
BENCHMARK(BM_LevelSelectSlidingFrame)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(260)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
