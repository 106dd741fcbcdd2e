// The engine's kept text sprites: one texture per text and size, shared by every label showing
// it, the least recently used dropped once the kept pixels pass the bound.

#include "engine/TextCache.h"

#include <gtest/gtest.h>

#include "EngineTestFixture.h"

namespace {

using enginetest::EngineTest;

TEST_F(EngineTest, TextCacheRendersEachTextAndSizeOnce) {
    engine::TextCache texts;
    const engine::Sprite level = texts.Get("Level 7", 40);
    ASSERT_TRUE(level.valid());
    struct Case {
        const char* text;
        int pixelSize;
        bool same;
    };
    const Case cases[] = {
        {"Level 7", 40, true},    {"Level 8", 40, false},  {"Level 7", 41, false},
        {"40:Level 7", 0, false}, {"Level 7 ", 40, false},
    };
    for (const Case& c : cases) {
        const engine::Sprite found = texts.Get(c.text, c.pixelSize);
        if (c.same) {
            EXPECT_EQ(found.texture(), level.texture()) << c.text;
        } else {
            EXPECT_NE(found.texture(), level.texture()) << c.text << " at " << c.pixelSize;
        }
    }
    EXPECT_EQ(backend.FindTexture(texts.Get("Level 8", 40).texture())->text, "Level 8");
    EXPECT_FALSE(texts.Get("", 40).valid());
}

TEST_F(EngineTest, TextCacheDropsTheLeastRecentlyUsedPastItsBound) {
    // The headless renderer makes a text 0.55 x size wide per character and 1.2 x size high:
    // "A" at 100 is 55 x 120 = 6600 pixels; the bound holds two of them.
    engine::TextCache texts(2 * 6600);
    const engine::TextureId a = texts.Get("A", 100).texture();
    const engine::TextureId b = texts.Get("B", 100).texture();
    EXPECT_EQ(texts.Get("A", 100).texture(), a);  // A is now the more recent
    texts.Get("C", 100);
    EXPECT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts.keptPixels(), 2u * 6600);
    EXPECT_EQ(texts.Get("A", 100).texture(), a);
    EXPECT_EQ(backend.FindTexture(b), nullptr) << "B went, and its texture with it";
    EXPECT_EQ(backend.liveTextures(), 2);

    // A text larger than the whole bound is still handed out, alone in the cache.
    engine::TextCache small(100);
    EXPECT_TRUE(small.Get("Level 12", 100).valid());
    EXPECT_EQ(small.size(), 1u);
}

}  // namespace
