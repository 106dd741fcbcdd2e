#pragma once

// A picture for the renderers: a texture with its size in pixels and how many pixels make one
// world unit. Copies share the texture, which is released with the last copy.

#include <functional>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/platform/Backend.h"

namespace engine {

class Sprite {
  public:
    Sprite() = default;
    static Sprite FromImage(const Image& image, float pixelsPerUnit = 100);

    bool valid() const { return texture_ != nullptr; }
    explicit operator bool() const { return valid(); }
    TextureId texture() const;
    int width() const { return width_; }
    int height() const { return height_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Every pixel fully opaque: nothing drawn before it shows through.
    bool opaque() const { return opaque_; }
    // Full width and height in world units at scale 1.
    Vector2 boundsSize() const;

    bool operator==(const Sprite& other) const { return texture_ == other.texture_; }

  private:
    struct Texture;
    std::shared_ptr<Texture> texture_;
    int width_ = 0;
    int height_ = 0;
    float pixelsPerUnit_ = 100;
    bool opaque_ = false;
};

// The running engine's sprite kept under `name` for its life, made from `draw`'s pixels the
// first time: a scene built again draws with the same texture, and the pixels are not kept.
Sprite KeptSprite(const std::string& name, const std::function<Image()>& draw,
                  float pixelsPerUnit = 100);

}  // namespace engine
