// Pictures painted in bands of rows side by side are the pictures painted whole.

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <utility>

#include "art/Paint.h"

namespace hexaflip::paint {
namespace {

// Layers that depend on the pixel's place all over the picture: a band placed wrongly, or a row
// painted twice or not at all, shows.
void Paint(Canvas& canvas) {
    canvas.Layer([](Vec2 p) {
        return Color{Clamp01(p.x + 0.5f), Clamp01(p.y + 0.5f), 0.2f, 0.8f};
    });
    canvas.Layer([&canvas](Vec2 p) {
        return WithAlpha(WHITE, 0.5f * canvas.Coverage(SdCircle(p - Vec2{0.1f, -0.2f}, 0.6f)));
    });
}

TEST(PaintInBands, GivesThePictureOfOneCanvas) {
    for (const auto& [width, height] :
         std::set<std::pair<int, int>>{{211, 211}, {64, 197}, {130, 49}, {40, 1}, {3, 0}}) {
        Canvas whole(width, height, 2, 2);
        Paint(whole);
        const Image banded = PaintInBands(width, height, 2, 2, Paint);
        const Image expected = whole.ToImage();
        EXPECT_EQ(banded.width, expected.width);
        EXPECT_EQ(banded.height, expected.height);
        EXPECT_TRUE(banded.rgba == expected.rgba) << width << " x " << height;
    }
}

TEST(InBands, CoversEveryRowOnce) {
    for (const int rows : {0, 1, 47, 200, 1001}) {
        std::vector<std::atomic<int>> seen(static_cast<size_t>(rows));
        InBands(rows, [&](int first, int end) {
            for (int row = first; row < end; ++row)
                ++seen[static_cast<size_t>(row)];
        });
        int wrong = 0;
        for (const std::atomic<int>& times : seen)
            wrong += times != 1;
        EXPECT_EQ(wrong, 0) << rows << " rows";
    }
}

}  // namespace
}  // namespace hexaflip::paint
