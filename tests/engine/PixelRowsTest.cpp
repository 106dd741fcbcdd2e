// The row kernels (built for the vector units, and on x86-64 picked per processor) against a
// plain per-channel model of the same arithmetic, bit for bit: every length around the vector
// widths, starts off any alignment, fully transparent and fully opaque pixels among the rest.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/platform/software/PixelRows.h"

namespace engine {
namespace {

// Each test fills rows with seeded random pixels, runs a row kernel on them and compares the
// result, pixel by pixel, with a scalar model built from the helpers here, with another kernel or
// with the source itself. A pixel is a 32-bit word with alpha in the top byte, then red, green and
// blue. Colours are premultiplied, and the models count on no colour channel exceeding its alpha.
// Comparisons are exact, so the order and number of roundings in the models matter as much as the
// formulas.
uint32_t Channel(uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xff;
}

// x / 255 rounded half up, the plain way.
uint32_t Divided(uint32_t x) {
    // Doubling both sides keeps the half in whole numbers: 127 gives 509 / 510 = 0, while 128
    // gives 511 / 510 = 1.
    return (2 * x + 255) / 510;
}

// A channel and a factor of at most 255 each give at most 255 again, so no channel spills into its
// neighbour.
uint32_t Scaled(uint32_t pixel, uint32_t factor) {
    uint32_t out = 0;
    for (const int shift : {0, 8, 16, 24})
        out |= Divided(Channel(pixel, shift) * factor) << shift;
    return out;
}

// The colour tint is applied and rounded first, then the tint's alpha scales all four channels and
// rounds again. Merging the two steps into one factor would change low bits and break the exact
// comparison.
uint32_t Model(uint32_t source, uint32_t target, bool opaque, const PixelTint& tint) {
    uint32_t coloured = source & 0xff000000u;
    coloured |= Divided(Channel(source, 16) * tint.r) << 16;
    coloured |= Divided(Channel(source, 8) * tint.g) << 8;
    coloured |= Divided(Channel(source, 0) * tint.b);
    const uint32_t tinted = Scaled(coloured, tint.a);
    if (opaque && tint.a == 255)
        return tinted;
    // One addition serves all four channels because none can carry: with a tinted alpha of 128 a
    // source channel is at most 128, and the target, scaled by 127, adds at most 127.
    return tinted + Scaled(target, 255 - (tinted >> 24));
}

// Weights count in 256ths and the sum is cut off, not rounded. Equal inputs come back unchanged,
// but weight 255 does not quite reach b: from 0 to 255 it gives 65025 >> 8 = 254.
uint32_t LerpModel(uint32_t a, uint32_t b, uint32_t weight) {
    uint32_t out = 0;
    for (const int shift : {0, 8, 16, 24})
        out |= ((Channel(a, shift) * (256 - weight) + Channel(b, shift) * weight) >> 8) << shift;
    return out;
}

// Premultiplied pixels: a third opaque, a sixth transparent, the rest anything in between.
std::vector<uint32_t> Pixels(size_t count, std::mt19937& random, bool opaque = false) {
    std::vector<uint32_t> pixels(count);
    for (uint32_t& pixel : pixels) {
        const uint32_t kind = random() % 6;
        const uint32_t a = opaque || kind < 2 ? 255 : kind == 2 ? 0 : random() % 256;
        // Drawing from 0 to a keeps the pixel premultiplied; a transparent pixel gets % 1 and so
        // is zero throughout.
        const auto channel = [&] { return random() % (a + 1); };
        pixel = a << 24 | channel() << 16 | channel() << 8 | channel();
    }
    return pixels;
}

// Zero must write nothing; the others fall on and beside multiples of 8, 16, 32 and 64, so that
// leftover pixels after the last full vector are covered too.
constexpr int LENGTHS[] = {0, 1, 2, 3, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65, 100, 257, 1031};
constexpr int STARTS[] = {0, 1, 3};

struct TintCase {
    const char* name;
    PixelTint tint;
    bool opaque;
};

// Opaque sources with tint alpha 255 take the model's early return; those with 254 or 1 must still
// mix the target in.
const TintCase TINT_CASES[] = {
    {"copy", {}, true},
    {"blend", {}, false},
    {"fade", {255, 255, 255, 77}, false},
    {"fade of an opaque picture", {255, 255, 255, 254}, true},
    {"tinted copy", {200, 120, 0, 255}, true},
    {"tinted blend", {200, 120, 1, 255}, false},
    {"tinted fade", {30, 255, 90, 128}, false},
    {"tinted fade of an opaque picture", {255, 0, 255, 1}, true},
};

TEST(PixelRows, ComposeRowMatchesThePlainModel) {
    std::mt19937 random(11);
    for (const TintCase& c : TINT_CASES) {
        for (const int length : LENGTHS) {
            for (const int start : STARTS) {
                // The opaque flag is a promise about the source, so the pixels are generated to
                // match it.
                const std::vector<uint32_t> source = Pixels(length + 4, random, c.opaque);
                std::vector<uint32_t> target = Pixels(length + 4, random);
                const std::vector<uint32_t> before = target;
                // Starts 0, 1 and 3 pair with source offsets 3, 2 and 0, so the two rows are
                // aligned differently. The four spare pixels leave room for either offset.
                ComposeRow(target.data() + start, source.data() + 3 - start, length, c.opaque,
                           c.tint);
                // The whole buffer is checked, so a write before or after the row fails as well.
                for (int i = 0; i < length + 4; ++i) {
                    const bool inside = i >= start && i < start + length;
                    const uint32_t expected =
                        inside ? Model(source[i - start + 3 - start], before[i], c.opaque, c.tint)
                               : before[i];
                    ASSERT_EQ(target[i], expected)
                        << c.name << ", " << length << " pixels from " << start << ", pixel " << i;
                }
            }
        }
    }
}

TEST(PixelRows, FadeOverRowIsACopyAndAFadeInOne) {
    std::mt19937 random(13);
    for (const bool opaque : {false, true}) {
        for (const uint32_t alpha : {0u, 1u, 77u, 254u}) {
            for (const int length : LENGTHS) {
                const std::vector<uint32_t> source = Pixels(length, random, opaque);
                const std::vector<uint32_t> below = Pixels(length, random, true);
                // The marker's alpha is 0xde while a fade over an opaque row stays at alpha 255,
                // so a pixel left unwritten cannot pass. The extra last pixel guards the end.
                std::vector<uint32_t> fused(length + 1, 0xdeadbeefu), twice = below;
                FadeOverRow(fused.data(), below.data(), source.data(), length, alpha, opaque);
                ComposeRow(twice.data(), source.data(), length, opaque, {255, 255, 255, alpha});
                for (int i = 0; i < length; ++i)
                    ASSERT_EQ(fused[i], twice[i])
                        << length << " pixels, alpha " << alpha << ", " << i;
                EXPECT_EQ(fused[length], 0xdeadbeefu) << "past the row";
            }
        }
    }
}

TEST(PixelRows, LerpAndFilterRowsMatchThePlainModel) {
    std::mt19937 random(12);
    for (const int length : LENGTHS) {
        for (const int start : STARTS) {
            const std::vector<uint32_t> a = Pixels(length + 4, random),
                                        b = Pixels(length + 4, random);
            std::vector<uint32_t> weights(length + 4);
            std::vector<int> firsts(length + 4), seconds(length + 4);
            for (int i = 0; i < length + 4; ++i) {
                // Neighbouring pixels get weights 0, 255 and a random one, so a single vector
                // mixes both extremes.
                weights[i] = i % 3 == 0 ? 0 : i % 3 == 1 ? 255 : random() % 256;
                firsts[i] = static_cast<int>(random() % (length + 4));
                seconds[i] = static_cast<int>(random() % (length + 4));
            }
            const uint32_t weight = random() % 256;
            std::vector<uint32_t> perPixel(length + 4), common(length + 4), filtered(length + 4);
            LerpRow(perPixel.data() + start, a.data() + start, b.data() + start,
                    weights.data() + start, length);
            LerpRow(common.data() + start, a.data() + start, b.data() + start, weight, length);
            // The picture is passed without the start, since the indices count from its first
            // pixel; only the per-pixel arrays are shifted.
            FilterRow(filtered.data() + start, a.data(), firsts.data() + start,
                      seconds.data() + start, weights.data() + start, length);
            for (int i = start; i < start + length; ++i) {
                ASSERT_EQ(perPixel[i], LerpModel(a[i], b[i], weights[i])) << length << " " << i;
                ASSERT_EQ(common[i], LerpModel(a[i], b[i], weight)) << length << " " << i;
                ASSERT_EQ(filtered[i], LerpModel(a[firsts[i]], a[seconds[i]], weights[i]))
                    << length << " " << i;
            }
        }
    }
}

TEST(PixelRows, BlendColorRowMatchesThePlainModel) {
    std::mt19937 random(13);
    for (const uint32_t alpha : {0u, 1u, 128u, 254u, 255u}) {
        // Halves and thirds of alpha keep the colour premultiplied: alpha 128 gives red 64, green
        // 128 and blue 42.
        const uint32_t color = alpha << 24 | (alpha / 2) << 16 | alpha << 8 | (alpha / 3);
        for (const int length : LENGTHS) {
            for (const int start : STARTS) {
                std::vector<uint32_t> target = Pixels(length + 4, random);
                const std::vector<uint32_t> before = target;
                BlendColorRow(target.data() + start, color, length);
                for (int i = 0; i < length + 4; ++i) {
                    const bool inside = i >= start && i < start + length;
                    ASSERT_EQ(target[i], inside ? Model(color, before[i], false, {}) : before[i])
                        << "alpha " << alpha << ", " << length << " pixels, pixel " << i;
                }
            }
        }
    }
}

// Rows a few bytes apart modulo a page, and overlapping none, copy whole at every length.
TEST(PixelRows, CopiesAreWholeWhateverTheRowsDistance) {
    std::mt19937 random(14);
    const std::vector<uint32_t> source = Pixels(5000, random);
    // Distances are in pixels of four bytes, so 1025 lies 4 bytes past a 4096-byte page and 4093
    // lies 12 bytes short of four pages.
    for (const int distance : {1024 + 1, 1024 + 4, 2048 + 16, 4096 - 3}) {
        for (const int length : {1000, 1024, 1025, 2048, 3000}) {
            std::vector<uint32_t> both(distance + 5000, 0);
            std::copy(source.begin(), source.begin() + length, both.begin());
            // The row stops where the target begins: distance 1025 with length 3000 copies 1025
            // pixels. The source holds see-through pixels too, yet with the opaque flag they must
            // arrive unchanged.
            ComposeRow(both.data() + distance, both.data(), std::min(length, distance), true, {});
            for (int i = 0; i < std::min(length, distance); ++i)
                ASSERT_EQ(both[distance + i], source[i]) << distance << " " << length << " " << i;
        }
    }
}

}  // namespace
}  // namespace engine
