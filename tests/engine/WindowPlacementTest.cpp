#include "engine/WindowPlacement.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct FirstWindowCase {
    const char* name;
    ScreenRect usable;
    ScreenRect window;
};

class FirstWindowTest : public testing::TestWithParam<FirstWindowCase> {};

// At most 90 % of the usable height, portrait, centred, never beyond the screen.
TEST_P(FirstWindowTest, FitsTheScreen) {
    const FirstWindowCase& c = GetParam();
    const ScreenRect window = FirstWindow(c.usable);
    EXPECT_EQ(window, c.window);
    EXPECT_GE(window.x, c.usable.x);
    EXPECT_GE(window.y, c.usable.y);
    EXPECT_LE(window.x + window.width, c.usable.x + c.usable.width);
    EXPECT_LE(window.y + window.height, c.usable.y + c.usable.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstWindowTest,
                         testing::Values(
                             // A laptop: 768 high, less a panel of 32 at the top.
                             FirstWindowCase{"Laptop", {0, 32, 1366, 736}, {484, 69, 397, 662}},
                             FirstWindowCase{"FullHd", {0, 0, 1920, 1040}, {679, 52, 562, 936}},
                             // A second screen to the right of the first.
                             FirstWindowCase{
                                 "SecondScreen", {1920, 0, 2560, 1440}, {2811, 72, 778, 1296}},
                             // Narrower than portrait: the width decides.
                             FirstWindowCase{"Narrow", {0, 0, 300, 1000}, {0, 250, 300, 500}}),
                         [](const testing::TestParamInfo<FirstWindowCase>& test) {
                             return std::string(test.param.name);
                         });

TEST(WindowPlacement, ARememberedWindowComesBackOntoAScreenThatStillExists) {
    const std::vector<ScreenRect> screens = {{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};
    const WindowPlacement left{1, {2000, 100, 500, 800}, true};
    // Where it was, screen and state included.
    EXPECT_EQ(PlaceWindow(left, screens), left);
    // Half off its screen: moved back on; larger than it: shrunk to it.
    EXPECT_EQ(PlaceWindow(WindowPlacement{0, {1700, -50, 500, 800}, false}, screens).window,
              (ScreenRect{1420, 0, 500, 800}));
    EXPECT_EQ(PlaceWindow(WindowPlacement{0, {0, 0, 2500, 1300}, false}, screens).window,
              (ScreenRect{0, 0, 1920, 1040}));
    // Its screen is gone: the first window on the first screen, still full screen.
    const WindowPlacement gone =
        PlaceWindow(WindowPlacement{1, {2000, 100, 500, 800}, true}, {{0, 32, 1366, 736}});
    EXPECT_EQ(gone, (WindowPlacement{0, {484, 69, 397, 662}, true}));
    // Nothing remembered: the first window.
    EXPECT_EQ(PlaceWindow(std::nullopt, screens), (WindowPlacement{0, FirstWindow(screens[0])}));
}

}  // namespace
}  // namespace engine
