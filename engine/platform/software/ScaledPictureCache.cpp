#include "engine/platform/software/ScaledPictureCache.h"

#include <bit>

namespace engine {

size_t ScaledPictureCache::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<const void*>()(key.texture);
    const auto mix = [&hash](uint32_t value) {
        hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    };
    mix(static_cast<uint32_t>(key.sourceLeft));
    mix(static_cast<uint32_t>(key.sourceTop));
    mix(static_cast<uint32_t>(key.sourceRight));
    mix(static_cast<uint32_t>(key.sourceBottom));
    mix(std::bit_cast<uint32_t>(key.width));
    mix(std::bit_cast<uint32_t>(key.height));
    mix(std::bit_cast<uint32_t>(key.phaseX));
    mix(std::bit_cast<uint32_t>(key.phaseY));
    mix(static_cast<uint32_t>(key.flipX) << 1 | static_cast<uint32_t>(key.flipY));
    mix(key.tint);
    return hash;
}

const SoftwareTexture* ScaledPictureCache::Find(const Key& key,
                                                const std::function<SoftwareTexture()>& make) {
    const auto [found, added] = entries_.try_emplace(key);
    Entry& entry = found->second;
    const bool seenBefore = !added && !entry.used;  // asked for in an earlier frame
    entry.used = true;
    if (entry.picture == nullptr && seenBefore) {
        entry.picture = std::make_unique<SoftwareTexture>(make());
    }
    return entry.picture.get();
}

void ScaledPictureCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
        } else {
            it = entries_.erase(it);
        }
    }
}

void ScaledPictureCache::Forget(const SoftwareTexture* texture) {
    std::erase_if(entries_,
                  [texture](const auto& entry) { return entry.first.texture == texture; });
}

}  // namespace engine
