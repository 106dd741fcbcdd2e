/*
 * Turns pictures into textures shared by reference count: FromImage hands the pixels to the
 * running engine's backend, and the release of the last copy destroys the texture. KeptSprite adds
 * a per-engine table by name on top. Without a running engine both return an invalid sprite.
 */
#include "engine/Sprite.h"

#include "engine/Engine.h"

namespace engine {

struct Sprite::Texture {
    TextureId id = 0;
    Engine* owner = nullptr;
    ~Texture() {
        // A sprite kept in a static table may outlive its engine; the backend is gone then.
        if (owner && owner == Engine::current() && id != 0)
            owner->backend().DestroyTexture(id);
    }
};

Sprite Sprite::FromImage(const Image& image, float pixelsPerUnit) {
    Sprite sprite;
    Engine* e = Engine::current();
    if (!e || image.width <= 0 || image.height <= 0)
        return sprite;
    auto texture = std::make_shared<Texture>();
    texture->id = e->backend().CreateTexture(image);
    texture->owner = e;
    if (texture->id == 0)
        return sprite;
    sprite.texture_ = std::move(texture);
    sprite.width_ = image.width;
    sprite.height_ = image.height;
    sprite.pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    sprite.opaque_ = true;
    // Alpha is every fourth byte, at 3, 7, 11 and so on; the first one below 255 ends the scan.
    for (size_t i = 3; i < image.rgba.size() && sprite.opaque_; i += 4)
        sprite.opaque_ = image.rgba[i] == 255;
    return sprite;
}

TextureId Sprite::texture() const {
    return texture_ ? texture_->id : 0;
}

Vector2 Sprite::boundsSize() const {
    return {width_ / pixelsPerUnit_, height_ / pixelsPerUnit_};
}

Sprite KeptSprite(const std::string& name, const std::function<Image()>& draw,
                  float pixelsPerUnit) {
    Engine* running = Engine::current();
    if (running == nullptr)
        return {};
    // A reference into the table: a failed FromImage leaves an invalid entry, so the next call
    // runs draw again.
    Sprite& kept = running->keptSprites()[name];
    if (!kept.valid())
        kept = Sprite::FromImage(draw(), pixelsPerUnit);
    return kept;
}

}  // namespace engine
