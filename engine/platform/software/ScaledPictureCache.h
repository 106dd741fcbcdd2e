#pragma once

// Scaled pictures that are drawn the same way frame after frame (a UI at the canvas's scale),
// filtered once and kept, so that drawing them is a texel-for-pixel copy. A picture is kept
// from its second frame in a row in the same place (to the fraction of a pixel) and the same
// size: animated sizes would only fill the cache. Unused pictures go after a frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/platform/software/SoftwareTexture.h"

namespace engine {

class ScaledPictureCache {
  public:
    struct Key {
        const SoftwareTexture* texture;
        int sourceLeft, sourceTop, sourceRight, sourceBottom;
        float width, height;   // on the target
        float phaseX, phaseY;  // the quad's edge within its first pixel
        bool flipX, flipY;
        uint32_t tint;  // RGBA8 of the tint the picture is kept with
        bool operator==(const Key&) const = default;
    };

    // The kept picture for `key`, made by `make` when the key was also asked for in the last
    // frame; null while it is not worth keeping.
    const SoftwareTexture* Find(const Key& key, const std::function<SoftwareTexture()>& make);
    // Drops what was not asked for since the last call.
    void EndFrame();
    void Forget(const SoftwareTexture* texture);

  private:
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::unique_ptr<SoftwareTexture> picture;  // null while only seen
        bool used = true;                          // this frame
    };
    std::unordered_map<Key, Entry, KeyHash> entries_;
};

}  // namespace engine
