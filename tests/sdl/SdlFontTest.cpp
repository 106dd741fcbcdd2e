#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>
#include <map>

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

// Fitting a text tries many sizes once: only the last few used stay open, a closed one opens
// again as it was, and the size a screen keeps using is never the one closed.
TEST(SdlFont, KeepsTheSizesUsedLastAndReopensTheOthers) {
    SdlFontCache fonts;
    TTF_Font* const body = fonts.Get(44);
    ASSERT_NE(body, nullptr);
    std::map<int, int> heights;
    for (int size = 10; size < 40; ++size) {
        TTF_Font* font = fonts.Get(size);
        ASSERT_NE(font, nullptr) << size;
        heights[size] = TTF_FontHeight(font);
        EXPECT_EQ(fonts.Get(44), body) << "closed while in use, at size " << size;
        EXPECT_LE(fonts.OpenSizes(), SdlFontCache::MAX_OPEN_SIZES);
    }
    EXPECT_EQ(fonts.OpenSizes(), SdlFontCache::MAX_OPEN_SIZES);
    for (int size : {10, 25, 39}) {
        TTF_Font* font = fonts.Get(size);
        ASSERT_NE(font, nullptr) << size;
        EXPECT_EQ(TTF_FontHeight(font), heights[size]) << size;
    }
    EXPECT_LT(heights[10], heights[39]);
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
