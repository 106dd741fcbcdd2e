// The drawing chosen with the first frame: what is made before the choice reaches the drawing
// chosen, under the ids given out before it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/platform/sdl/DeferredWindowDrawing.h"

namespace engine {
namespace {

// A drawing that keeps what it is given; it numbers its textures from 100, unlike the ids
// handed out before the choice.
struct Given {
    // Entries are appended and stay after a destroy, so the texture at index i keeps the id 100 +
    // i and a test can look up both its id and its pixels.
    std::vector<std::pair<TextureId, Image>> textures;
    std::vector<TextureId> destroyed;
    // Overwritten on each Show, so it holds the quads of the latest frame alone, with the texture
    // ids as the chosen drawing received them.
    std::vector<DrawQuad> lastFrame;
    int shows = 0;
};

// Writes into a Given it does not own. The fixture owns that record, so a test can read it
// although the drawing itself is handed away in a unique_ptr.
class KeepingDrawing final : public WindowDrawing {
  public:
    explicit KeepingDrawing(Given& given) : given_(given) {}
    bool DrawableSize(int& width, int& height) const override {
        // 30 by 40 differs from the 12 by 34 the fixture reports before the choice, so the numbers
        // show which side answered.
        width = 30;
        height = 40;
        return true;
    }
    TextureId CreateTexture(const Image& image) override {
        // The id is taken from the count before the new entry goes in: the first texture is 100,
        // the second 101.
        const TextureId id = 100 + static_cast<TextureId>(given_.textures.size());
        given_.textures.emplace_back(id, image);
        return id;
    }
    void DestroyTexture(TextureId texture) override { given_.destroyed.push_back(texture); }
    void Show(Color, const std::vector<DrawQuad>& quads) override {
        given_.lastFrame = quads;
        ++given_.shows;
    }
    bool ShowAgain() override { return true; }
    std::optional<Image> LastFrame() override { return Image{1, 1, {1, 2, 3, 4}}; }

  private:
    Given& given_;
};

// Two pixels by one at four bytes each make the 8 bytes; the value tells one picture from another.
Image Filled(uint8_t value) {
    return Image{2, 1, std::vector<uint8_t>(8, value)};
}

DrawQuad Showing(TextureId texture) {
    DrawQuad quad;
    quad.texture = texture;
    quad.width = quad.height = 4;
    return quad;
}

class DeferredWindowDrawingTest : public testing::Test {
  protected:
    // The first function answers for the size until a drawing is chosen, the second makes that
    // drawing. The second uses given_ and choices_, which are declared below and so constructed
    // later: it must not run before the fixture is complete.
    DeferredWindowDrawing drawing_{[](int& width, int& height) {
                                       width = 12;
                                       height = 34;
                                       return true;
                                   },
                                   [this] {
                                       ++choices_;
                                       return std::make_unique<KeepingDrawing>(given_);
                                   }};
    Given given_;
    int choices_ = 0;
};

TEST_F(DeferredWindowDrawingTest, BeforeTheFirstFrameNothingIsChosen) {
    // Made only to show that creating a texture does not bring the choice about.
    drawing_.CreateTexture(Filled(7));
    int width = 0, height = 0;
    EXPECT_TRUE(drawing_.DrawableSize(width, height));
    EXPECT_EQ(width, 12);
    EXPECT_EQ(height, 34);
    EXPECT_TRUE(drawing_.ShowAgain());
    EXPECT_FALSE(drawing_.LastFrame());
    EXPECT_EQ(choices_, 0);
    EXPECT_FALSE(drawing_.HasChosen());
}

TEST_F(DeferredWindowDrawingTest, TexturesMadeBeforeTheChoiceReachTheChosenDrawing) {
    const TextureId first = drawing_.CreateTexture(Filled(1));
    const TextureId gone = drawing_.CreateTexture(Filled(2));
    const TextureId last = drawing_.CreateTexture(Filled(3));
    drawing_.DestroyTexture(gone);

    // One quad for each case: alive, no texture at all, destroyed before the choice, and alive
    // again after a gap in the ids.
    drawing_.Show({}, {Showing(first), Showing(0), Showing(gone), Showing(last)});
    ASSERT_EQ(choices_, 1);
    // The two still alive, in the order they were made, with their own pixels.
    ASSERT_EQ(given_.textures.size(), 2u);
    EXPECT_EQ(given_.textures[0].second.rgba, Filled(1).rgba);
    EXPECT_EQ(given_.textures[1].second.rgba, Filled(3).rgba);
    ASSERT_EQ(given_.lastFrame.size(), 4u);
    EXPECT_EQ(given_.lastFrame[0].texture, given_.textures[0].first);
    EXPECT_EQ(given_.lastFrame[1].texture, 0u) << "a plain rectangle stays plain";
    // The one destroyed is neither plain nor any texture the drawing knows.
    const TextureId destroyed = given_.lastFrame[2].texture;
    // An id of 0 would turn the destroyed picture into a plain rectangle in the quad's tint.
    EXPECT_NE(destroyed, 0u);
    EXPECT_NE(destroyed, given_.textures[0].first);
    EXPECT_NE(destroyed, given_.textures[1].first);
    EXPECT_EQ(given_.lastFrame[3].texture, given_.textures[1].first);

    int width = 0, height = 0;
    drawing_.DrawableSize(width, height);
    EXPECT_EQ(width, 30) << "the chosen drawing tells the size now";
    EXPECT_TRUE(drawing_.LastFrame());
}

TEST_F(DeferredWindowDrawingTest, AfterTheChoiceTexturesGoStraightThrough) {
    const TextureId before = drawing_.CreateTexture(Filled(1));
    // A frame without quads is enough to force the choice; it hands over the first texture as 100,
    // and the next one made becomes 101.
    drawing_.Show({}, {});
    const TextureId after = drawing_.CreateTexture(Filled(5));
    ASSERT_EQ(given_.textures.size(), 2u);
    EXPECT_EQ(given_.textures[1].second.rgba, Filled(5).rgba);

    drawing_.DestroyTexture(before);
    // The destroy arrives under the chosen drawing's own id, 100.
    EXPECT_EQ(given_.destroyed, std::vector<TextureId>{given_.textures[0].first});
    drawing_.DestroyTexture(before);  // twice: the drawing hears of it once
    EXPECT_EQ(given_.destroyed.size(), 1u);

    drawing_.Show({}, {Showing(after), Showing(before)});
    EXPECT_EQ(choices_, 1) << "chosen once";
    EXPECT_EQ(given_.shows, 2);
    ASSERT_EQ(given_.lastFrame.size(), 2u);
    EXPECT_EQ(given_.lastFrame[0].texture, given_.textures[1].first);
    EXPECT_NE(given_.lastFrame[1].texture, 0u);
    EXPECT_NE(given_.lastFrame[1].texture, given_.textures[0].first);
}

}  // namespace
}  // namespace engine
