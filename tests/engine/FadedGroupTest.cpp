// A faded UI group is composed as one picture and put on the frame at its opacity; its frames
// are compared with the same quads each faded alone (as SDL's renderer draws them) and with
// frames drawn whole by a fresh renderer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "SoftwareRasterizerFixture.h"
#include "engine/platform/software/SoftwareRenderer.h"

namespace engine {
namespace {

constexpr int WIDTH = 64, HEIGHT = 48;
constexpr uint32_t GROUP = 7;

// A picture with every kind of texel: opaque, see-through and empty, in changing colours.
Image Pattern(int width, int height, int seed) {
    Image image;
    image.width = width;
    image.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int v = (x * 7 + y * 13 + seed * 31) % 256;
            const uint8_t a = (x + y + seed) % 5 == 0 ? 0 : (x + seed) % 3 == 0 ? 255 : 90 + v / 3;
            image.rgba.insert(image.rgba.end(),
                              {static_cast<uint8_t>(v), static_cast<uint8_t>(255 - v),
                               static_cast<uint8_t>(seed * 60), a});
        }
    }
    return image;
}

Image Opaque(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    Image image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i) {
        image.rgba.insert(image.rgba.end(), {r, g, b, 255});
    }
    return image;
}

DrawQuad At(TextureId texture, float x, float y, float width, float height) {
    return testing_support::QuadAt(texture, x, y, width, height);
}

DrawQuad InGroup(DrawQuad quad, float alpha, float own = 1) {
    quad.layer = GROUP;
    quad.layerAlpha = alpha;
    quad.tint.a = own;
    return quad;
}

// A screen over a scene: a backdrop and a bright label below, then the group's own opaque
// backdrop, a card scaled up, a see-through picture and a faint plain rectangle.
struct Scene {
    SoftwareRenderer renderer{WIDTH, HEIGHT};
    TextureId ground = renderer.CreateTexture(Opaque(WIDTH, HEIGHT, 30, 20, 70));
    TextureId label = renderer.CreateTexture(Opaque(20, 6, 250, 250, 250));
    TextureId panel = renderer.CreateTexture(Opaque(16, 12, 60, 40, 120));
    TextureId card = renderer.CreateTexture(Pattern(10, 14, 1));
    TextureId glyphs = renderer.CreateTexture(Pattern(18, 9, 2));

    std::vector<DrawQuad> Quads(float alpha) const {
        DrawQuad plain = At(0, 40, 30, 12, 10);
        plain.tint = {1.0f, 0.8f, 0.2f, 1};
        return {At(ground, 0, 0, WIDTH, HEIGHT),
                At(label, 8, 4, 20, 6),
                InGroup(At(panel, 0, 0, WIDTH, HEIGHT), alpha),
                InGroup(At(card, 5.5f, 3.25f, 25, 35), alpha),
                InGroup(At(glyphs, 20, 20, 18, 9), alpha, 0.8f),
                InGroup(plain, alpha, 0.6f)};
    }
};

std::vector<uint8_t> Drawn(SoftwareRenderer& renderer, const std::vector<DrawQuad>& quads) {
    renderer.BeginFrame({0, 0, 0, 1});
    for (const DrawQuad& quad : quads) {
        renderer.Draw(quad);
    }
    renderer.EndFrame();
    return renderer.FinishedFrame()->rgba;
}

std::vector<DrawQuad> EachFadedAlone(std::vector<DrawQuad> quads) {
    for (DrawQuad& quad : quads) {
        quad = quad.FadedAlone();
    }
    return quads;
}

int LargestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int largest = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        largest = std::max(largest, std::abs(a[i] - b[i]));
    }
    return largest;
}

double MeanDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        sum += std::abs(a[i] - b[i]);
    }
    return sum / static_cast<double>(a.size());
}

class FadedGroup : public testing::TestWithParam<float> {};

// One picture faded differs from its pieces faded alone only where they overlap, by at most
// a(1 - a) of the difference between a piece and what it covers: nothing at either end of the
// fade, and a few levels on the whole in between.
TEST_P(FadedGroup, LooksAsItsQuadsEachFadedAloneWithinTheOverlapsShare) {
    const float alpha = GetParam();
    Scene scene;
    const std::vector<uint8_t> composed = Drawn(scene.renderer, scene.Quads(alpha));
    Scene reference;
    const std::vector<uint8_t> faded =
        Drawn(reference.renderer, EachFadedAlone(scene.Quads(alpha)));
    const int bound = static_cast<int>(std::ceil(alpha * (1 - alpha) * 255)) + 2;
    EXPECT_LE(LargestDifference(composed, faded), bound);
    EXPECT_LE(MeanDifference(composed, faded), alpha * (1 - alpha) * 40 + 1);
}

INSTANTIATE_TEST_SUITE_P(Fades, FadedGroup, testing::Values(0.0f, 0.3f, 0.5f, 0.8f, 1.0f));

// The frames of a fade drawn one after another, each redrawn only where it changed, against
// each drawn whole by a fresh renderer: the group's fade changing, its content changing at the
// same fade, its last frame at full opacity and the frame after it, when it is drawn as it is.
TEST(FadedGroupFrames, EachFrameOfAFadeMatchesTheSameFrameDrawnWhole) {
    Scene scene;
    const auto moved = [&](float alpha, float cardX) {
        std::vector<DrawQuad> quads = scene.Quads(alpha);
        quads[3].centerX = cardX;
        return quads;
    };
    const std::vector<std::vector<DrawQuad>> frames = {scene.Quads(0.3f), scene.Quads(0.6f),
                                                       moved(0.6f, 30),   moved(1, 30),
                                                       moved(1, 30),      moved(1, 12)};
    for (size_t i = 0; i < frames.size(); ++i) {
        const std::vector<uint8_t> kept = Drawn(scene.renderer, frames[i]);
        Scene fresh;
        // Composed once as a group and then drawn alone, or drawn alone from the start: the
        // same pixels but for the rounding of a blend done in two steps.
        EXPECT_LE(LargestDifference(kept, Drawn(fresh.renderer, frames[i])), 1) << "frame " << i;
    }
}

// Pieces that do not overlap fade as one picture exactly as each alone, whether they cover the
// frame side by side (the picture is then opaque) or leave a gap to see through.
TEST(FadedGroupFrames, PiecesSideBySideFadeAsEachAlone) {
    for (const int gap : {0, 5}) {
        Scene scene;
        const float half = WIDTH / 2.0f;
        std::vector<DrawQuad> quads = {
            At(scene.ground, 0, 0, WIDTH, HEIGHT), At(scene.label, 8, 4, 20, 6),
            InGroup(At(scene.panel, 0, 0, half, HEIGHT), 0.4f),
            InGroup(At(scene.panel, half + gap, 0, half - gap, HEIGHT), 0.4f)};
        const std::vector<uint8_t> composed = Drawn(scene.renderer, quads);
        Scene reference;
        EXPECT_LE(LargestDifference(composed, Drawn(reference.renderer, EachFadedAlone(quads))), 1)
            << "gap " << gap;
    }
}

// A group fading over another fading group: each is its own picture, put on the frame in the
// order of their quads.
TEST(FadedGroupFrames, TwoGroupsFadeEachAsOnePictureInTheirOrder) {
    Scene scene;
    std::vector<DrawQuad> quads = scene.Quads(0.5f);
    quads.erase(quads.begin(), quads.begin() + 2);
    DrawQuad over = InGroup(At(scene.card, 30, 10, 20, 28), 0.4f);
    over.layer = GROUP + 1;
    quads.push_back(over);
    const std::vector<uint8_t> composed = Drawn(scene.renderer, quads);
    Scene reference;
    const std::vector<uint8_t> faded = Drawn(reference.renderer, EachFadedAlone(quads));
    EXPECT_LE(LargestDifference(composed, faded), static_cast<int>(0.25 * 255) + 2);
    // Where only the second group's card lies over the first group's backdrop, the two ways
    // agree: one piece faded over a picture below it.
    const auto pixel = [](const std::vector<uint8_t>& rgba, int x, int y) {
        return std::vector<int>(rgba.begin() + (y * WIDTH + x) * 4,
                                rgba.begin() + (y * WIDTH + x) * 4 + 4);
    };
    const std::vector<int> a = pixel(composed, 45, 15), b = pixel(faded, 45, 15);
    for (size_t c = 0; c < 3; ++c) {
        EXPECT_NEAR(a[c], b[c], 1);
    }
}

}  // namespace
}  // namespace engine
