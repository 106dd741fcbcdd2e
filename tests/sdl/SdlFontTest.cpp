#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/sdl/SdlFontCache.h"
#include "tests/sdl/SdlTestSupport.h"

namespace engine {
namespace {

using testing_support::ScopedEnv;

TEST(SdlFont, TheUsualFilesComeFirst) {
    SdlFontCache fonts;
    EXPECT_EQ(fonts.FontFile(), SdlFontCache::DefaultFontPaths().front());
    EXPECT_NE(fonts.Get(24), nullptr);
}

// Where the usual files are missing, fontconfig names the family's file wherever it lies.
TEST(SdlFont, ElsewhereFontconfigFindsTheFamily) {
    SdlFontCache fonts({"/nonexistent/DejaVuSans-Bold.ttf"});
    const std::string file = fonts.FontFile();
    ASSERT_FALSE(file.empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    EXPECT_NE(fonts.Get(24), nullptr);
    EXPECT_NE(fonts.Get(40), nullptr);
}

TEST(SdlFont, WithNoFontAnywhereThereIsNoFontFile) {
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() /
        ("hexaflip-no-fonts-" + std::to_string(getpid()) + ".conf");
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    ScopedEnv file("FONTCONFIG_FILE", config.c_str());
    SdlFontCache fonts({"/nonexistent/DejaVuSans-Bold.ttf"});
    EXPECT_EQ(fonts.FontFile(), "");
    EXPECT_EQ(fonts.Get(24), nullptr);
    std::filesystem::remove(config);
}

}  // namespace
}  // namespace engine
