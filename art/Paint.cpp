#include "art/Paint.h"

namespace hexaflip::paint {

Image Pixels::ToImage() const {
    Image image;
    image.width = width_;
    image.height = height_;
    image.rgba.resize(rgba_.size());
    for (size_t i = 0; i < rgba_.size(); i += 4) {
        const float a = rgba_[i + 3];
        for (int c = 0; c < 3; ++c)
            image.rgba[i + c] = a > 0 ? ToByte(rgba_[i + c] / a) : 0;
        image.rgba[i + 3] = ToByte(a);
    }
    return image;
}

Image BlankImage(int width, int height) {
    Image image;
    image.width = std::max(width, 0);
    image.height = std::max(height, 0);
    image.rgba.assign(static_cast<size_t>(image.width) * image.height * 4, 0);
    return image;
}

void DrawOver(Image& target, const Image& source, int left, int top) {
    for (int y = 0; y < source.height; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= target.height)
            continue;
        for (int x = 0; x < source.width; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= target.width)
                continue;
            const uint8_t* s = &source.rgba[(static_cast<size_t>(y) * source.width + x) * 4];
            uint8_t* t = &target.rgba[(static_cast<size_t>(ty) * target.width + tx) * 4];
            const float sa = s[3] / 255.0f;
            const float ta = t[3] / 255.0f;
            const float a = sa + ta * (1 - sa);
            if (a <= 0)
                continue;
            for (int c = 0; c < 3; ++c) {
                const float mixed = (s[c] * sa + t[c] * ta * (1 - sa)) / a;
                t[c] = static_cast<uint8_t>(std::lround(std::clamp(mixed, 0.0f, 255.0f)));
            }
            t[3] = static_cast<uint8_t>(std::lround(a * 255));
        }
    }
}

}  // namespace hexaflip::paint
