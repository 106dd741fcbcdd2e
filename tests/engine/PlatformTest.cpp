/*
 * Checks how assets are found and read, and how settings, screenshots and links pass between the
 * engine and its backend. The resource tests write real files into a temporary folder, give that
 * folder to an engine on a headless backend and load the files back by path. The others set a
 * state or make a call, then read what the application reports or what the backend has recorded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "EngineTestFixture.h"
#include "engine/Application.h"
#include "engine/Resources.h"

namespace {

namespace fs = std::filesystem;
using enginetest::EngineTest;

// A fresh folder under the build tree, removed afterwards. The process id keeps tests that run
// side by side out of each other's folders.
class TempFolder {
  public:
    explicit TempFolder(const std::string& name)
        : path_(fs::path(HEXAFLIP_BINARY_DIR) / "test-tmp" /
                (name + "-" + std::to_string(::getpid()))) {
        // Clears what an interrupted run with the same process id may have left behind.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

    void Write(const std::string& relative, const std::string& content) const {
        // An output stream does not create folders, so "Boards/Levels.txt" needs its parent made
        // first.
        fs::create_directories((path_ / relative).parent_path());
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // on return. Binary mode keeps the line ends as given.
        std::ofstream(path_ / relative, std::ios::binary) << content;
    }

  private:
    fs::path path_;
};

// Only the header: the headless backend reads a PNG's size, not its pixels.
std::string PngHeader(uint32_t width, uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    // The length is passed because the text starts with zero bytes, which would otherwise end it
    // at once.
    png += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (uint32_t v : {width, height}) {
        // Highest byte first, as PNG stores its numbers: 64 becomes 0, 0, 0, 0x40.
        for (int shift = 24; shift >= 0; shift -= 8)
            png += static_cast<char>((v >> shift) & 0xFF);
    }
    return png;
}

class ResourcesTest : public ::testing::Test {
  protected:
    // Members are destroyed in reverse order, so the engine goes before the backend it was given,
    // and the folder goes last.
    TempFolder assets{"resources-assets"};
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Engine> engine;

    void SetUp() override {
        assets.Write("Boards/Levels.txt", "line one\nline two\n");
        assets.Write("Thumbnails/7.png", PngHeader(64, 32));
        assets.Write("Sounds/Select.wav", "RIFF");
        assets.Write("outside.txt", "top level");
        engine::EngineSettings settings;
        settings.assetsDir = assets.path().string();
        engine = std::make_unique<engine::Engine>(backend, settings);
    }
};

TEST_F(ResourcesTest, TextAndSpritesLoadByPathWithoutTheirEnding) {
    EXPECT_EQ(engine::Resources::LoadText("Boards/Levels"), "line one\nline two\n");
    EXPECT_EQ(engine::Resources::LoadText("Boards/Missing"), std::nullopt);
    engine::Sprite thumbnail = engine::Resources::LoadSprite("Thumbnails/7");
    ASSERT_TRUE(thumbnail.valid());
    EXPECT_EQ(thumbnail.width(), 64);
    EXPECT_EQ(thumbnail.height(), 32);
    EXPECT_EQ(engine::Resources::LoadSprite("Thumbnails/7"), thumbnail) << "loaded once";
    EXPECT_FALSE(engine::Resources::LoadSprite("Thumbnails/8").valid());
    EXPECT_NE(engine::Resources::LoadSound("Sounds/Select"), 0u);
    // 0 stands for a sound that could not be loaded.
    EXPECT_EQ(engine::Resources::LoadSound("Sounds/Missing"), 0u);
}

TEST_F(ResourcesTest, PathsThatLeaveTheAssetFolderAreRefused) {
    std::string absolute = (assets.path() / "outside").string();
    for (const std::string& path : {absolute, std::string("../resources-assets/outside"),
                                    std::string("Boards/../outside"), std::string("")}) {
        EXPECT_EQ(engine::Resources::LoadText(path), std::nullopt) << path;
    }
    // The file does exist and loads by its plain name, so "Boards/../outside" was refused for its
    // form and not for want of a file.
    EXPECT_EQ(engine::Resources::LoadText("outside"), "top level");
}

TEST(AssetFolderTest, SearchesBesideTheExecutableInOrder) {
    TempFolder root{"asset-search"};
    fs::create_directories(root.path() / "bin");
    std::string exe = (root.path() / "bin" / "hexaflip").string();
    // The executable itself is never created; the search works from its path alone.
    EXPECT_EQ(engine::FindAssetsFolder(exe), "");
    // The candidates are created from the least to the most preferred, so each new folder must
    // take over from the one before.
    fs::create_directories(root.path() / "share" / "hexaflip" / "assets");
    EXPECT_EQ(fs::path(engine::FindAssetsFolder(exe)), root.path() / "share/hexaflip/assets");
    fs::create_directories(root.path() / "assets");
    EXPECT_EQ(fs::path(engine::FindAssetsFolder(exe)), root.path() / "assets");
    fs::create_directories(root.path() / "bin" / "assets");
    EXPECT_EQ(fs::path(engine::FindAssetsFolder(exe)), root.path() / "bin/assets");
}

TEST_F(EngineTest, DataFolderSettingReplacesTheBackendsFolder) {
    EXPECT_EQ(engine::Application::persistentDataPath(), backend.persistentDataFolder);
    engine::EngineSettings settings;
    settings.dataDir = "/tmp/elsewhere";
    settings.developmentBuild = true;
    // A second engine beside the fixture's own; while it lives, the static Application calls
    // answer from its settings.
    engine::Engine inner(backend, settings);
    EXPECT_EQ(engine::Application::persistentDataPath(), "/tmp/elsewhere");
    EXPECT_TRUE(engine::Application::isDevelopmentBuild());
}

TEST_F(EngineTest, ScreenshotIsSavedOnceTheFrameIsDrawnAndUrlsOpenInTheBrowser) {
    engine::ScreenCapture::CaptureScreenshot("/tmp/Capture.png");
    // The request waits for a frame to be drawn. The second frame below must not save it again.
    EXPECT_TRUE(backend.savedFrames.empty());
    RunFrames(1);
    EXPECT_EQ(backend.savedFrames, (std::vector<std::string>{"/tmp/Capture.png"}));
    RunFrames(1);
    EXPECT_EQ(backend.savedFrames.size(), 1u);
    EXPECT_TRUE(engine::Application::OpenURL("https://example.org/games"));
    EXPECT_EQ(backend.openedUrls, (std::vector<std::string>{"https://example.org/games"}));
}

}  // namespace
