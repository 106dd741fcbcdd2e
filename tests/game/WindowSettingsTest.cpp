#include "app/WindowSettings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace hexaflip {
namespace {

namespace fs = std::filesystem;

TEST(WindowSettings, AWindowIsRememberedAndReadBack) {
    char pattern[] = "/tmp/hexaflip-window-XXXXXX";
    const fs::path folder = mkdtemp(pattern);
    const engine::WindowPlacement left{1, {-30, 40, 600, 1000}, true};
    EXPECT_EQ(LoadWindowSettings(folder.string()), std::nullopt);
    ASSERT_TRUE(SaveWindowSettings(folder.string(), left));
    EXPECT_EQ(LoadWindowSettings(folder.string()), left);
    // Written whole or not at all: no temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    fs::remove_all(folder);
    EXPECT_FALSE(SaveWindowSettings((folder / "missing").string(), left));
}

class DamagedWindowSettings : public testing::TestWithParam<const char*> {};

// Anything but such a record reads as none: the window then opens as the first one does.
TEST_P(DamagedWindowSettings, ReadAsNone) {
    EXPECT_EQ(ParseWindowSettings(GetParam()), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedWindowSettings,
    testing::Values("", "[]", "{\"display\":0}", "not json",
                    R"({"display":0,"x":0,"y":0,"width":0,"height":600,"fullscreen":false})",
                    R"({"display":-1,"x":0,"y":0,"width":400,"height":600,"fullscreen":false})",
                    R"({"display":0,"x":0,"y":0,"width":400,"height":600,"fullscreen":1})",
                    R"({"display":0,"x":1e9,"y":0,"width":400,"height":600,"fullscreen":true})",
                    R"({"display":0,"x":0,"y":0,"width":99999999,"height":6,"fullscreen":true})"));

}  // namespace
}  // namespace hexaflip
