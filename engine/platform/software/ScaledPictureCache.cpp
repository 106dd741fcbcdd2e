/*
 * Notes a key when it is first asked for and calls for its picture when it is asked for again in a
 * later frame. Bare notes and kept pictures share entries_, while seen_ and keptPixels_ hold their
 * totals, so whatever adds, replaces or erases an entry has to adjust the matching counter.
 * EndFrame belongs after a frame's last request: it trims both kinds, then advances frame_.
 */
#include "engine/platform/software/ScaledPictureCache.h"

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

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

size_t ScaledPictureCache::PixelsOf(const Entry& entry) {
    // A note counts as 0, so callers add and subtract without testing for a picture.
    return entry.picture == nullptr ? 0
                                    : static_cast<size_t>(entry.picture->Width()) *
                                          static_cast<size_t>(entry.picture->Height());
}

const SoftwareTexture* ScaledPictureCache::Find(const Key& key,
                                                const std::function<SoftwareTexture()>& make) {
    const Use use = Note(key);
    return use.due ? Keep(key, make()) : use.picture;
}

ScaledPictureCache::Use ScaledPictureCache::Note(const Key& key) {
    const auto [found, added] = entries_.try_emplace(key);
    Entry& entry = found->second;
    // Asked for in frames 7, 7 and 9, a key is due in 9. lastUsed is set right after, so a second
    // request in frame 9 is not due again and gets null until Keep has run.
    const bool seenBefore = !added && entry.lastUsed != frame_;  // in an earlier frame
    entry.lastUsed = frame_;
    if (added)
        ++seen_;
    return {entry.picture.get(), entry.picture == nullptr && seenBefore};
}

const SoftwareTexture* ScaledPictureCache::Keep(const Key& key, SoftwareTexture picture) {
    const auto [found, added] = entries_.try_emplace(key);
    Entry& entry = found->second;
    // A note turning into a picture leaves the notes' total; a key that was never noted was not in
    // it.
    if (!added && entry.picture == nullptr)
        --seen_;
    keptPixels_ -= PixelsOf(entry);
    entry.lastUsed = frame_;
    entry.picture = std::make_unique<SoftwareTexture>(std::move(picture));
    keptPixels_ += PixelsOf(entry);
    return entry.picture.get();
}

const SoftwareTexture* ScaledPictureCache::Kept(const Key& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : found->second.picture.get();
}

void ScaledPictureCache::EndFrame() {
    if (keptPixels_ > maxPixels_)
        DropOldest(true, maxPixels_);
    // Notes go by halves, so that a long animation does not sort them every frame.
    if (seen_ > maxSeen_)
        DropOldest(false, maxSeen_ / 2);
    // Last, because DropOldest spares the entries whose lastUsed equals frame_.
    ++frame_;
}

void ScaledPictureCache::DropOldest(bool pictures, size_t keep) {
    std::vector<std::pair<uint64_t, Key>> unused;
    for (const auto& [key, entry] : entries_) {
        if ((entry.picture != nullptr) == pictures && entry.lastUsed != frame_)
            unused.emplace_back(entry.lastUsed, key);
    }
    std::sort(unused.begin(), unused.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // The live counter itself, which can stay above `keep` when the rest was used this frame.
    size_t& held = pictures ? keptPixels_ : seen_;
    for (const auto& [lastUsed, key] : unused) {
        if (held <= keep)
            break;
        const auto found = entries_.find(key);
        held -= pictures ? PixelsOf(found->second) : 1;
        entries_.erase(found);
    }
}

// Keys hold the texture's address, so a later texture at the same address would match entries left
// behind.
void ScaledPictureCache::Forget(const SoftwareTexture* texture) {
    std::erase_if(entries_, [this, texture](const auto& entry) {
        if (entry.first.texture != texture)
            return false;
        if (entry.second.picture == nullptr)
            --seen_;
        keptPixels_ -= PixelsOf(entry.second);
        return true;
    });
}

}  // namespace engine
