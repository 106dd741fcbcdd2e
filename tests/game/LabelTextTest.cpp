// A text broken for a label of two lines: at the space nearest its middle, only when too long.

#include <gtest/gtest.h>

#include <string>

#include "kit/LabelText.h"

namespace {

struct SplitCase {
    const char* text;
    size_t lineLength;
    const char* first;
    const char* second;
};

TEST(SplitInTwoLinesTest, BreaksALongTextAtTheSpaceNearestItsMiddle) {
    const SplitCase cases[] = {
        {"Tap a piece", 34, "Tap a piece", ""},  // short enough: one line
        {"abcd efgh", 9, "abcd efgh", ""},       // exactly the length still fits
        {"abcd efgh", 8, "abcd", "efgh"},
        {"a bcdefgh ij", 8, "a bcdefgh", "ij"},  // the space after the middle is nearer
        {"ab cdefgh i", 8, "ab", "cdefgh i"},    // the space before the middle is nearer
        {"abcdefghijk", 8, "abcdefghijk", ""},   // no space: nowhere to break
        {"Tap your piece, then a lit cell beside it: it clones", 34, "Tap your piece, then a lit",
         "cell beside it: it clones"},
    };
    for (const SplitCase& c : cases) {
        const auto lines = hexaflip::kit::SplitInTwoLines(c.text, c.lineLength);
        EXPECT_EQ(lines.first, c.first) << c.text;
        EXPECT_EQ(lines.second, c.second) << c.text;
    }
}

}  // namespace
