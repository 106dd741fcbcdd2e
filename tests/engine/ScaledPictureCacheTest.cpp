// What the offscreen renderer keeps of scaled pictures: kept from the second frame in a row,
// still there after frames without them (a screen shown again), the least recently used
// dropped past the bound, and nothing of a texture that went.

#include "engine/platform/software/ScaledPictureCache.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

class ScaledPictureCacheTest : public testing::Test {
  protected:
    // One 10 x 10 picture per key; `made` counts how often a picture was filtered.
    static constexpr size_t PICTURE = 100;

    ScaledPictureCache::Key KeyOf(const SoftwareTexture* texture, float width = 10) {
        return {texture, 0, 0, 4, 4, width, 10, 0.25f, 0, false, false, 0xffffffff};
    }
    const SoftwareTexture* Find(ScaledPictureCache& cache, const ScaledPictureCache::Key& key) {
        return cache.Find(key, [this] {
            ++made;
            return SoftwareTexture(10, 10, std::vector<uint32_t>(PICTURE, 0xff000000));
        });
    }
    // Frames in which the keys are drawn.
    void Frames(ScaledPictureCache& cache, int count,
                const std::vector<ScaledPictureCache::Key>& keys) {
        for (int i = 0; i < count; ++i) {
            for (const auto& key : keys)
                Find(cache, key);
            cache.EndFrame();
        }
    }

    SoftwareTexture a{1, 1, {0xff000000}}, b{1, 1, {0xff000000}}, c{1, 1, {0xff000000}};
    int made = 0;
};

TEST_F(ScaledPictureCacheTest, KeptPicturesOutlastFramesWithoutThem) {
    ScaledPictureCache cache;
    EXPECT_EQ(Find(cache, KeyOf(&a)), nullptr) << "seen once: not worth keeping yet";
    cache.EndFrame();
    const SoftwareTexture* kept = Find(cache, KeyOf(&a));
    ASSERT_NE(kept, nullptr);
    cache.EndFrame();
    Frames(cache, 5, {KeyOf(&b)});  // another screen
    EXPECT_EQ(Find(cache, KeyOf(&a)), kept);
    EXPECT_EQ(made, 2) << "a and b, each filtered once";

    // Seen once, some frames ago: kept the second time.
    Frames(cache, 1, {KeyOf(&a, 11)});
    Frames(cache, 3, {});
    EXPECT_NE(Find(cache, KeyOf(&a, 11)), nullptr);
    EXPECT_EQ(made, 3);
}

TEST_F(ScaledPictureCacheTest, AnAnimationsSizesSeenOnceAreForgottenPastTheBound) {
    ScaledPictureCache cache(ScaledPictureCache::DEFAULT_MAX_PIXELS, 4);
    for (int size = 1; size <= 5; ++size)
        Frames(cache, 1, {KeyOf(&a, 10.0f + size)});  // one size a frame
    // Past four notes the older half went: sizes 1 to 3; 4 and 5 are kept when seen again.
    Frames(cache, 1, {KeyOf(&a, 11), KeyOf(&a, 13), KeyOf(&a, 14), KeyOf(&a, 15)});
    EXPECT_EQ(made, 2);
    EXPECT_EQ(cache.keptPixels(), 2 * PICTURE);
}

TEST_F(ScaledPictureCacheTest, TheLeastRecentlyUsedGoPastTheBound) {
    ScaledPictureCache cache(2 * PICTURE);
    Frames(cache, 2, {KeyOf(&a)});
    Frames(cache, 2, {KeyOf(&b)});
    Frames(cache, 2, {KeyOf(&c)});  // a, the oldest, goes
    EXPECT_EQ(cache.keptPixels(), 2 * PICTURE);
    EXPECT_NE(Find(cache, KeyOf(&b)), nullptr);
    EXPECT_EQ(Find(cache, KeyOf(&a)), nullptr);
    cache.EndFrame();

    // A frame that uses more than the bound keeps all of it.
    ScaledPictureCache small(PICTURE);
    Frames(small, 2, {KeyOf(&a), KeyOf(&b), KeyOf(&c)});
    EXPECT_EQ(small.keptPixels(), 3 * PICTURE);
    EXPECT_NE(Find(small, KeyOf(&c)), nullptr);
}

TEST_F(ScaledPictureCacheTest, AForgottenTextureLeavesNothingKept) {
    ScaledPictureCache cache;
    Frames(cache, 2, {KeyOf(&a), KeyOf(&b)});
    cache.Forget(&a);
    EXPECT_EQ(cache.keptPixels(), PICTURE);
    EXPECT_EQ(Find(cache, KeyOf(&a)), nullptr);
    EXPECT_NE(Find(cache, KeyOf(&b)), nullptr);
}

}  // namespace
}  // namespace engine
