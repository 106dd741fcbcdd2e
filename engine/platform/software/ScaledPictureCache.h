#pragma once

// Scaled pictures that are drawn the same way frame after frame (a UI at the canvas's scale),
// filtered once and kept, so that drawing them is a texel-for-pixel copy. A picture is kept
// the second time it is drawn in the same place (to the fraction of a pixel) and the same size,
// in any later frame: a size seen once (an animation's) costs a small note, not a picture.
// Kept pictures stay while unused, so that a screen shown again (the level select after a
// game) draws from them at once. Past the bounds the least recently used go: kept pictures by
// their pixels, notes by their number.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/platform/software/SoftwareTexture.h"

namespace engine {

class ScaledPictureCache {
  public:
    // About a phone screen of pictures: a frame is redrawn only where it changes, so a picture
    // not kept costs its filtering there, seldom more, and a frame keeps all it uses anyway.
    // Twice this kept no fewer frames cheap, and held a long game's memory 8 MB higher.
    static constexpr size_t DEFAULT_MAX_PIXELS = size_t{2} << 20;  // 8 MB
    static constexpr size_t DEFAULT_MAX_SEEN = 4096;

    explicit ScaledPictureCache(size_t maxPixels = DEFAULT_MAX_PIXELS,
                                size_t maxSeen = DEFAULT_MAX_SEEN)
        : maxPixels_(maxPixels), maxSeen_(maxSeen) {}

    struct Key {
        const SoftwareTexture* texture;
        int sourceLeft, sourceTop, sourceRight, sourceBottom;
        float width, height;   // on the target
        float phaseX, phaseY;  // the quad's edge within its first pixel
        bool flipX, flipY;
        uint32_t tint;  // RGBA8 of the tint the picture is kept with
        bool operator==(const Key&) const = default;
    };

    // The kept picture for `key`, made by `make` when the key was also asked for in an earlier
    // frame; null while it is not worth keeping.
    const SoftwareTexture* Find(const Key& key, const std::function<SoftwareTexture()>& make);
    // Find in two steps, so that the pictures a frame needs can be made side by side: Note notes
    // the key as Find does and says whether its picture is due (it makes none); Keep stores it.
    struct Use {
        const SoftwareTexture* picture;
        bool due;
    };
    Use Note(const Key& key);
    const SoftwareTexture* Keep(const Key& key, SoftwareTexture picture);
    // The kept picture for `key`, if any, changing nothing: safe from several threads at once.
    const SoftwareTexture* Kept(const Key& key) const;
    // Ends a frame: drops the least recently used past the bounds, never what this frame used.
    void EndFrame();
    void Forget(const SoftwareTexture* texture);
    size_t keptPixels() const { return keptPixels_; }

  private:
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::unique_ptr<SoftwareTexture> picture;  // null while only seen
        uint64_t lastUsed = 0;                     // frame number
    };
    static size_t PixelsOf(const Entry& entry);
    // Down to `keep` pixels of kept pictures, or `keep` notes without a picture.
    void DropOldest(bool pictures, size_t keep);

    size_t maxPixels_;
    size_t maxSeen_;
    size_t keptPixels_ = 0;
    size_t seen_ = 0;  // entries without a picture
    uint64_t frame_ = 0;
    std::unordered_map<Key, Entry, KeyHash> entries_;
};

}  // namespace engine
