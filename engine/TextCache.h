#pragma once

// Rendered lines of text kept as sprites by text and pixel size, so that a label built again
// (a page of the level select refilled, a screen opened a second time) shows its text without
// rendering it. The least recently used go first once the kept pixels pass the bound.

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/Sprite.h"

namespace engine {

class TextCache {
  public:
    // Some pages of labels: more would only grow a long game's memory.
    static constexpr size_t DEFAULT_MAX_PIXELS = size_t{2} << 20;  // 8 MB of texels

    explicit TextCache(size_t maxPixels = DEFAULT_MAX_PIXELS) : maxPixels_(maxPixels) {}

    // The running engine's sprite of `text` at `pixelSize`; invalid when nothing renders.
    Sprite Get(const std::string& text, int pixelSize);
    void Clear();
    size_t keptPixels() const { return pixels_; }
    size_t size() const { return order_.size(); }

  private:
    struct Entry {
        std::string key;
        Sprite sprite;
    };
    void Trim();

    size_t maxPixels_;
    size_t pixels_ = 0;
    std::list<Entry> order_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace engine
