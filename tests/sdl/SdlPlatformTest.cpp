/*
 * Checks where the platform layer meets the system: the data folder, the addresses it agrees to
 * open, and the opening, resizing and redrawing of a window. The environment steers each case, so
 * the variables are set before the backend call that depends on them. Tests that need a window use
 * SDL's dummy video driver and judge the result by saving the frame to a PNG and loading it back.
 * The missing display is the one case that must end in an exception; refused addresses simply give
 * false.
 */
#include <SDL.h>

#include "tests/sdl/SdlTestSupport.h"

namespace engine {
namespace {

using testing_support::OffscreenTest;
using testing_support::ScopedEnv;

using SdlPlatform = OffscreenTest;

TEST_F(SdlPlatform, DataFolderIsTheGamesOwnUnderTheUsersDataHome) {
    // Points the data home at the test's own folder, so the user's real saves are neither read nor
    // touched.
    ScopedEnv dataHome("XDG_DATA_HOME", folder_.c_str());
    const std::string folder = backend_->PersistentDataFolder();
    // Named once: earlier versions doubled it, and their folder now lies inside this one.
    EXPECT_EQ(folder, (folder_ / "Hexaflip").string());
    // The folder must exist by the time its path is returned, so that a caller can write into it
    // at once.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "Hexaflip" / SdlBackend::OLD_DATA_SUBFOLDER));
}

class SdlRefusedUrl : public OffscreenTest, public testing::WithParamInterface<const char*> {};

// Only web addresses are handed to the system's opener.
TEST_P(SdlRefusedUrl, IsNotOpened) {
    EXPECT_FALSE(backend_->OpenUrl(GetParam()));
}

// Several of these nearly pass: "httpx" begins with "http", and the two with a space or a line
// break begin as good addresses. "-h" and "--help" would read as options to a command, and the
// plain path names a program.
INSTANTIATE_TEST_SUITE_P(NotWeb, SdlRefusedUrl,
                         testing::Values("", "file:///etc/passwd", "javascript:alert(1)",
                                         "ftp://example.org/", "/usr/bin/xterm", "-h",
                                         "httpx://example.org", "https://example.org/a b",
                                         "https://example.org/\n--help"));

// The scheme is compared without regard to case, as addresses are; the rest is not relaxed.
TEST(SdlWebAddress, TakesHttpAndHttpsInAnyCaseAndNothingElse) {
    // The capitals in the host and the query string show that only the scheme is looked at loosely
    // and that the rest may hold ordinary address characters.
    for (const char* url : {"http://example.org", "https://example.org/games?page=2",
                            "HTTPS://example.org/", "Http://example.org", "hTtPs://EXAMPLE.org"})
        EXPECT_TRUE(SdlBackend::IsWebAddress(url)) << url;
    // The capital schemes here make sure that ignoring case does not also let through a longer
    // scheme, a file, a space or a line break. A leading space and a missing colon are refused
    // too.
    for (const char* url :
         {"", "https:", "HTTPX://example.org", "FILE:///etc/passwd", "HTTPS://example.org/a b",
          "HTTPS://example.org/\n--help", " https://example.org", "https//example.org"})
        EXPECT_FALSE(SdlBackend::IsWebAddress(url)) << url;
}

class SdlNoDisplay : public testing::TestWithParam<const char*> {};

// A named driver that finds no display, and SDL left to choose, which would fall back to a
// driver that shows nothing: the game would run unseen. Both are a clean error.
TEST_P(SdlNoDisplay, IsACleanError) {
    ScopedEnv driver("SDL_VIDEODRIVER", GetParam());
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    // Caught by hand rather than with EXPECT_THROW, because the message is checked as well: it has
    // to mention the window.
    try {
        SdlBackend::OpenWindow({});
        FAIL() << "a window opened without a display";
    } catch (const SdlError& error) {
        EXPECT_NE(std::string(error.what()).find("window"), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Drivers, SdlNoDisplay, testing::Values("x11", nullptr));

TEST(SdlWindow, AFrameLikeTheOneOnTheScreenIsNotDrawnAgain) {
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    WindowOptions options;
    options.width = 64;
    options.height = 48;
    const auto backend = SdlBackend::OpenWindow(options);
    DrawQuad quad;
    quad.centerX = 32;
    quad.centerY = 24;
    quad.width = 20;
    quad.height = 20;
    quad.tint = {1, 0, 0, 1};
    // Goes through the whole begin, draw and end sequence with the same clear colour, so the quad
    // is the only thing that can differ between two frames.
    const auto frame = [&](const DrawQuad& drawn) {
        backend->BeginFrame({0, 0, 1, 1});
        backend->Draw(drawn);
        backend->EndFrame();
    };
    frame(quad);
    frame(quad);
    frame(quad);
    // Three equal frames count as one drawn; the counter moves on only when a frame really
    // differs.
    EXPECT_EQ(backend->drawnFrames(), 1);
    DrawQuad moved = quad;
    moved.centerX = 20;
    frame(moved);
    EXPECT_EQ(backend->drawnFrames(), 2);
    frame(moved);
    EXPECT_EQ(backend->drawnFrames(), 2);
    // A replaced texture may change how the same quads look.
    Image pixel;
    pixel.width = pixel.height = 1;
    pixel.rgba = {255, 255, 255, 255};
    // The quad does not use this texture, and it is gone again before the next frame, yet the
    // equal frame that follows must be drawn: the count goes from 2 to 3.
    backend->DestroyTexture(backend->CreateTexture(pixel));
    frame(moved);
    EXPECT_EQ(backend->drawnFrames(), 3);

    // The screen still holds the last drawn picture.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("hexaflip-unchanged-" + std::to_string(getpid()) + ".png"))
                                 .string();
    ASSERT_TRUE(backend->SaveFrame(path));
    const Image saved = backend->LoadImage(path);
    std::filesystem::remove(path);
    // The moved quad is 20 wide about x = 20 and so covers 10 to 30. At its old centre of 32 it
    // covered 22 to 42, so blue at x = 40 shows that the older picture is gone.
    EXPECT_TRUE(testing_support::Near(testing_support::PixelAt(saved, 20, 24), {255, 0, 0, 255}));
    EXPECT_TRUE(testing_support::Near(testing_support::PixelAt(saved, 40, 24), {0, 0, 255, 255}));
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
    // The process id in the name keeps test runs at the same time from overwriting each other's
    // picture.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("hexaflip-window-" + std::to_string(getpid()) + ".png"))
                                 .string();
    ASSERT_TRUE(backend->SaveFrame(path));
    const Image frame = backend->LoadImage(path);
    std::filesystem::remove(path);
    // An assertion rather than an expectation: a picture that failed to load must not reach the
    // pixel lookup below.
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
    // Resizes through SDL itself, behind the backend's back; the backend learns of it from the
    // event queue, so PollEvents has to run before the new size is asked for.
    SDL_SetWindowSize(backend->Window(), 200, 300);
    std::vector<InputEvent> events;
    backend->PollEvents(events);
    ASSERT_FALSE(events.empty());
    // Only the last event is looked at, since opening the window may have queued others before it.
    EXPECT_EQ(events.back().type, InputEventType::Resized);
    EXPECT_EQ(backend->ScreenWidth(), 200);
    EXPECT_EQ(backend->ScreenHeight(), 300);
    // A frame has to be drawn after the resize: the one before it was made at 320 by 240, and the
    // saved picture must measure 200 by 300.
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
