#include <SDL.h>

#include "tests/sdl/SdlTestSupport.h"

namespace engine {
namespace {

using testing_support::OffscreenTest;
using testing_support::ScopedEnv;

using SdlPlatform = OffscreenTest;

TEST_F(SdlPlatform, DataFolderIsTheGamesOwnUnderTheUsersDataHome) {
    ScopedEnv dataHome("XDG_DATA_HOME", folder_.c_str());
    const std::string folder = backend_->PersistentDataFolder();
    EXPECT_EQ(folder, (folder_ / "Hexaflip" / "Hexaflip").string());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

class SdlRefusedUrl : public OffscreenTest, public testing::WithParamInterface<const char*> {};

// Only web addresses are handed to the system's opener.
TEST_P(SdlRefusedUrl, IsNotOpened) {
    EXPECT_FALSE(backend_->OpenUrl(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(NotWeb, SdlRefusedUrl,
                         testing::Values("", "file:///etc/passwd", "javascript:alert(1)",
                                         "ftp://example.org/", "/usr/bin/xterm", "-h",
                                         "httpx://example.org", "https://example.org/a b",
                                         "https://example.org/\n--help"));

TEST(SdlWindow, NoDisplayIsACleanError) {
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    try {
        SdlBackend::OpenWindow({});
        FAIL() << "a window opened without a display";
    } catch (const SdlError& error) {
        EXPECT_NE(std::string(error.what()).find("window"), std::string::npos) << error.what();
    }
}

TEST(SdlWindow, OpensOnAVirtualDriverAndDrawsItsDrawableSize) {
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    WindowOptions options;
    options.width = 320;
    options.height = 240;
    const auto backend = SdlBackend::OpenWindow(options);
    EXPECT_FALSE(backend->IsOffscreen());
    EXPECT_EQ(backend->ScreenWidth(), 320);
    EXPECT_EQ(backend->ScreenHeight(), 240);
    backend->BeginFrame({0, 1, 0, 1});
    backend->EndFrame();
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("hexaflip-window-" + std::to_string(getpid()) + ".png"))
                                 .string();
    ASSERT_TRUE(backend->SaveFrame(path));
    const Image frame = backend->LoadImage(path);
    std::filesystem::remove(path);
    ASSERT_EQ(frame.width, 320);
    EXPECT_TRUE(testing_support::Near(testing_support::PixelAt(frame, 5, 5), {0, 255, 0, 255}));
}

TEST(SdlWindow, AResizedWindowDrawsAtItsNewSize) {
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    WindowOptions options;
    options.width = 320;
    options.height = 240;
    const auto backend = SdlBackend::OpenWindow(options);
    backend->BeginFrame({0, 0, 0, 1});
    backend->EndFrame();
    SDL_SetWindowSize(backend->Window(), 200, 300);
    std::vector<InputEvent> events;
    backend->PollEvents(events);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().type, InputEventType::Resized);
    EXPECT_EQ(backend->ScreenWidth(), 200);
    EXPECT_EQ(backend->ScreenHeight(), 300);
    backend->BeginFrame({0, 0, 1, 1});
    backend->EndFrame();
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("hexaflip-resized-" + std::to_string(getpid()) + ".png"))
                                 .string();
    ASSERT_TRUE(backend->SaveFrame(path));
    const Image frame = backend->LoadImage(path);
    std::filesystem::remove(path);
    EXPECT_EQ(frame.width, 200);
    EXPECT_EQ(frame.height, 300);
}

}  // namespace
}  // namespace engine
