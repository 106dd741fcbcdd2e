// A text broken for a label of two lines by the width the backend draws it at: whole when it
// fits, else at the space that balances the lines; on a card's label, a line still too wide is
// cut with an ellipsis. The headless backend draws every character 0.55 of the font size wide,
// so at size 20 a line of 110 holds ten characters (code points, not bytes).

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "kit/LabelText.h"

namespace {

constexpr float SIZE = 20, WIDTH = 110;

class TwoLinesTest : public ::testing::Test {
  protected:
    engine::HeadlessBackend backend{1080, 1920};
    engine::Engine engine{backend, {}};
};

struct LinesCase {
    const char* text;
    const char* first;
    const char* second;
};

TEST_F(TwoLinesTest, ALongTextBreaksWhereItsLinesAreMostEven) {
    const LinesCase cases[] = {
        {"abcd efg", "abcd efg", ""},         // fits: one line
        {"abcde fghi", "abcde fghi", ""},     // exactly the width still fits
        {"Tap a piece", "Tap a", "piece"},    // the most even of the two breaks
        {"a bcdefgh ij", "a bcdefgh", "ij"},  // the break after the middle is more even
        {"Тихий круг", "Тихий круг", ""},     // twice as many bytes as characters: fits
        {"Gassen aus Bernstein", "Gassen aus", "Bernstein"},
        {"abcdefghijkl", "abcdefghijkl", ""},  // no space: nowhere to break
        {"", "", ""},
    };
    for (const LinesCase& c : cases) {
        const auto lines = hexaflip::kit::BalancedInTwoLines(c.text, SIZE, WIDTH);
        EXPECT_EQ(lines.first, c.first) << c.text;
        EXPECT_EQ(lines.second, c.second) << c.text;
    }
}

TEST_F(TwoLinesTest, OnACardALineTooWideForItIsCut) {
    const LinesCase cases[] = {
        {"Barnstenen steegjes", "Barnstenen", "steegjes"},  // both lines fit: whole
        {"abcdefghijkl", "abcdefghi\u2026", ""},
        {"Wachsen und zuschlagen", "Wachsen u\u2026", "zuschlagen"},
        {"Salty Halo", "Salty Halo", ""},
    };
    for (const LinesCase& c : cases) {
        const auto lines = hexaflip::kit::FitInTwoLines(c.text, SIZE, WIDTH);
        EXPECT_EQ(lines.first, c.first) << c.text;
        EXPECT_EQ(lines.second, c.second) << c.text;
    }
}

}  // namespace
