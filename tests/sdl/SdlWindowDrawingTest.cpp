#include <SDL.h>

#include <poll.h>
#include <unistd.h>

#include <cstring>

#include "engine/platform/sdl/RendererProbe.h"
#include "tests/sdl/SdlTestSupport.h"

namespace engine {
namespace {

using testing_support::ScopedEnv;

struct DrawingCase {
    RendererChoice choice;
    const char* saysPart;  // what the one line about the drawing says
};

class SdlWindowDrawing : public testing::TestWithParam<DrawingCase> {
  protected:
    std::unique_ptr<SdlBackend> Open() {
        WindowOptions options;
        options.width = 96;
        options.height = 64;
        options.renderer = GetParam().choice;
        return SdlBackend::OpenWindow(options);
    }

    ScopedEnv driver_{"SDL_VIDEODRIVER", "dummy"};
    ScopedEnv audio_{"SDL_AUDIODRIVER", "dummy"};
};

// The virtual driver has no GPU: left to choose, the window draws with the game's own
// rasterizer; asked for the GPU path, it gets SDL's renderer all the same. Left to choose, the
// window says so with its first frame.
TEST_P(SdlWindowDrawing, SaysWhichDrawingItUses) {
    const auto backend = Open();
    backend->BeginFrame({0, 0, 0, 1});
    backend->EndFrame();
    EXPECT_NE(backend->DrawingChosen().find(GetParam().saysPart), std::string::npos)
        << backend->DrawingChosen();
}

INSTANTIATE_TEST_SUITE_P(Choices, SdlWindowDrawing,
                         testing::Values(DrawingCase{RendererChoice::Auto, "drawing in software"},
                                         DrawingCase{RendererChoice::Software,
                                                     "--renderer software"},
                                         DrawingCase{RendererChoice::Gpu, "SDL's software"}));

// Frame after frame, with pictures moving, appearing and going, the window's surface holds
// the last frame: the rectangles copied into it are all that changed.
TEST(SdlWindowSurface, HoldsEachFrameWhole) {
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    WindowOptions options;
    options.width = 96;
    options.height = 64;
    options.renderer = RendererChoice::Software;
    const auto backend = SdlBackend::OpenWindow(options);
    const auto square = [](float x, float y, Color tint) {
        DrawQuad quad;
        quad.centerX = x;
        quad.centerY = y;
        quad.width = quad.height = 12;
        quad.tint = tint;
        return quad;
    };
    const std::vector<std::vector<DrawQuad>> frames = {
        {square(10, 10, {1, 0, 0, 1})},
        {square(10, 10, {1, 0, 0, 1}), square(80, 50, {0, 1, 0, 1})},
        {square(11, 30, {1, 0, 0, 1}), square(80, 50, {0, 1, 0, 0.5f})},
        {square(90, 60, {1, 1, 1, 1}), square(5, 60, {1, 1, 0, 1})},
        {},
    };
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("hexaflip-surface-" + std::to_string(getpid()) + ".png"))
                                 .string();
    for (size_t f = 0; f < frames.size(); ++f) {
        backend->BeginFrame({0, 0, 1, 1});
        for (const DrawQuad& quad : frames[f]) {
            backend->Draw(quad);
        }
        backend->EndFrame();
        ASSERT_TRUE(backend->SaveFrame(path));
        const Image drawn = backend->LoadImage(path);
        SDL_Surface* surface = SDL_GetWindowSurface(backend->Window());
        ASSERT_NE(surface, nullptr);
        ASSERT_EQ(surface->w, drawn.width);
        ASSERT_EQ(surface->h, drawn.height);
        int differing = 0;
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                uint32_t pixel = 0;
                std::memcpy(
                    &pixel,
                    static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, 4);
                Uint8 r = 0, g = 0, b = 0;
                SDL_GetRGB(pixel, surface->format, &r, &g, &b);
                differing +=
                    testing_support::Near({r, g, b, 255}, testing_support::PixelAt(drawn, x, y), 0)
                        ? 0
                        : 1;
            }
        }
        EXPECT_EQ(differing, 0) << "frame " << f;
    }
    std::filesystem::remove(path);
}

// The child that asks SDL for a renderer answers, on a driver that has none, that there is
// none; and this process's video stays as it was, unstarted.
TEST(SdlRendererProbe, AChildAnswersWhatRendererTheDisplayHas) {
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    RendererProbe probe = RendererProbe::StartChild();
    const std::optional<RendererFound> found = probe.Wait();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->sdlName, "");
    EXPECT_FALSE(found->noGpuDevice);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_FALSE(probe.Wait()) << "a second wait has no child to ask";
}

// A probe's child that answers once the test lets it, or after a few seconds.
RendererProbe ProbeAnsweringWhenReleased(int release, const std::string& answer) {
    return RendererProbe::StartChild([release, answer] {
        pollfd waiting{release, POLLIN, 0};
        poll(&waiting, 1, 5000);
        return answer;
    });
}

// Left to choose, the window opens and takes textures while the probe's child is still asking,
// and the first frame draws with what the child answered.
TEST(SdlRendererProbe, TheWindowOpensWithoutWaitingForTheAnswer) {
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    int release[2];
    ASSERT_EQ(pipe(release), 0);
    WindowOptions options;
    options.width = 32;
    options.height = 32;
    std::vector<std::string> told;
    options.drawingChosen = [&told](const std::string& line) { told.push_back(line); };
    options.startProbe = [&] { return ProbeAnsweringWhenReleased(release[0], "software\n\n"); };
    const auto backend = SdlBackend::OpenWindow(options);
    const TextureId red = backend->CreateTexture({1, 1, {255, 0, 0, 255}});
    EXPECT_TRUE(told.empty()) << "chosen before the first frame: " << told.front();
    EXPECT_EQ(backend->DrawingChosen(), "");

    ASSERT_EQ(write(release[1], "go", 2), 2);
    backend->BeginFrame({0, 0, 1, 1});
    DrawQuad quad;
    quad.texture = red;
    quad.centerX = quad.centerY = 16;
    quad.width = quad.height = 32;
    backend->Draw(quad);
    backend->EndFrame();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("SDL's renderer is software"), std::string::npos) << told[0];
    EXPECT_EQ(backend->DrawingChosen(), told[0]);
    const std::optional<Image> frame = backend->FrameImage();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(testing_support::Near(testing_support::PixelAt(*frame, 16, 16), {255, 0, 0, 255}));
    close(release[0]);
    close(release[1]);
}

}  // namespace
}  // namespace engine
