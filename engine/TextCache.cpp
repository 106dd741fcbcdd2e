#include "engine/TextCache.h"

#include "engine/Engine.h"

namespace engine {

namespace {

size_t PixelsOf(const Sprite& sprite) {
    return static_cast<size_t>(sprite.width()) * static_cast<size_t>(sprite.height());
}

}  // namespace

Sprite TextCache::Get(const std::string& text, int pixelSize) {
    Engine* running = Engine::current();
    if (running == nullptr || text.empty() || pixelSize <= 0)
        return {};
    // The size first, as digits and a separator no text's first character can be mistaken for.
    std::string key = std::to_string(pixelSize) + ':' + text;
    if (const auto found = index_.find(key); found != index_.end()) {
        order_.splice(order_.begin(), order_, found->second);
        return found->second->sprite;
    }
    Sprite sprite = Sprite::FromImage(running->backend().RenderText(text, pixelSize));
    if (!sprite.valid())
        return sprite;
    order_.push_front({key, sprite});
    index_.emplace(std::move(key), order_.begin());
    pixels_ += PixelsOf(sprite);
    Trim();
    return sprite;
}

void TextCache::Trim() {
    // The newest stays even when it alone passes the bound: its label is about to draw it.
    while (pixels_ > maxPixels_ && order_.size() > 1) {
        pixels_ -= PixelsOf(order_.back().sprite);
        index_.erase(order_.back().key);
        order_.pop_back();
    }
}

void TextCache::Clear() {
    index_.clear();
    order_.clear();
    pixels_ = 0;
}

}  // namespace engine
