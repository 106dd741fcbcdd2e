#pragma once

// What every painter of the game draws with: signed distances of shapes, colour mixing, and
// compositing into straight-alpha pictures. Pure pixel work, so every backend and every test
// gets the same pixels without art files.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/Pixels.h"

namespace hexaflip::paint {

using engine::Clamp01;
using engine::Color;
using engine::Image;
using Vec2 = engine::Vector2;

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Length(Vec2 a) {
    return std::sqrt(Dot(a, a));
}
inline float Smoothstep(float e0, float e1, float v) {
    const float t = Clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Signed distances, negative inside, in the units of the point.
inline float SdCircle(Vec2 p, float r) {
    return Length(p) - r;
}
// A box of half size `half` with corners rounded by `r`, centred on the origin.
inline float SdRoundBox(Vec2 p, Vec2 half, float r) {
    const Vec2 q{std::abs(p.x) - half.x + r, std::abs(p.y) - half.y + r};
    const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
// The distance to the segment from a to b (never negative: add a width to make a stroke).
inline float SdSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a;
    const Vec2 ba = b - a;
    const float h = Clamp01(Dot(pa, ba) / Dot(ba, ba));
    return Length(pa - ba * h);
}
// A pointy-topped regular hexagon of circumradius r: the larger of the distances to its side
// lines (exact on the sides, inside and near them).
inline float SdPointyHexagon(Vec2 p, float r) {
    const float ax = std::abs(p.x);
    const float ay = std::abs(p.y);
    const float apothem = r * 0.8660254f;
    // The flat sides are vertical for a pointy top: |x| <= apothem, and the slanted ones.
    const float slanted = ax * 0.5f + ay * 0.8660254f;
    return std::max(ax - apothem, slanted - apothem);
}
// Exact signed distance to a closed polygon.
inline float SdPolygon(Vec2 p, std::span<const Vec2> v) {
    float d = Dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vec2 e = v[j] - v[i];
        const Vec2 w = p - v[i];
        const Vec2 b = w - e * Clamp01(Dot(w, e) / Dot(e, e));
        d = std::min(d, Dot(b, b));
        const bool c1 = p.y >= v[i].y;
        const bool c2 = p.y < v[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3))
            s = -s;
    }
    return s * std::sqrt(d);
}

// How much of a pixel the inside of a shape covers, from its signed distance in pixels:
// anti-aliased over one pixel.
inline float Coverage(float distancePixels) {
    return Clamp01(0.5f - distancePixels);
}

inline Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
constexpr Color WithAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}
inline Color Lighten(Color c, float t) {
    return Mix(c, {1, 1, 1, c.a}, t);
}
inline Color Darken(Color c, float t) {
    return Mix(c, {0, 0, 0, c.a}, t);
}
inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};

// A channel of 0 ... 1 as a byte.
inline uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255));
}

// Premultiplied float pixels that colours are painted over, row by row from the top.
class Pixels {
  public:
    Pixels(int width, int height)
        : width_(std::max(width, 0)),
          height_(std::max(height, 0)),
          rgba_(static_cast<size_t>(width_) * height_ * 4, 0.0f) {}

    int width() const { return width_; }
    int height() const { return height_; }
    size_t count() const { return rgba_.size() / 4; }

    // Paints `c` over pixel `index` with opacity `a` (0 ... 1).
    void Over(size_t index, Color c, float a) {
        float* px = &rgba_[index * 4];
        const float keep = 1 - a;
        px[0] = c.r * a + px[0] * keep;
        px[1] = c.g * a + px[1] * keep;
        px[2] = c.b * a + px[2] * keep;
        px[3] = a + px[3] * keep;
    }

    Image ToImage() const;

  private:
    int width_;
    int height_;
    std::vector<float> rgba_;
};

// Pixels painted with shapes as layers over each other. A layer is a function from a point (in
// the canvas's units, origin at the centre, y down) to a straight colour whose alpha already
// holds the shape's coverage.
class Canvas {
  public:
    Canvas(int width, int height, float unitsWide, float unitsHigh)
        : Canvas(width, height, unitsWide, unitsHigh, 0, height) {}
    // Only the rows firstRow ... endRow - 1 of such a canvas: a band of it, painted apart.
    Canvas(int width, int height, float unitsWide, float unitsHigh, int firstRow, int endRow)
        : pixels_(width, std::max(endRow - firstRow, 0)),
          fullHeight_(std::max(height, 0)),
          firstRow_(firstRow),
          unitsPerPixelX_(width > 0 ? unitsWide / width : 1),
          unitsPerPixelY_(height > 0 ? unitsHigh / height : 1) {}

    // Coverage of a pixel by the inside of a signed distance in units.
    float Coverage(float distance) const { return paint::Coverage(distance * PixelsPerUnit()); }
    float PixelsPerUnit() const { return 2.0f / (unitsPerPixelX_ + unitsPerPixelY_); }

    template <typename Paint>
    void Layer(Paint paint) {
        const int width = pixels_.width();
        for (int row = 0; row < pixels_.height(); ++row) {
            const int y = firstRow_ + row;
            for (int x = 0; x < width; ++x) {
                const Vec2 p{(x + 0.5f - width * 0.5f) * unitsPerPixelX_,
                             (y + 0.5f - fullHeight_ * 0.5f) * unitsPerPixelY_};
                const Color c = paint(p);
                const float a = Clamp01(c.a);
                if (a > 0)
                    pixels_.Over(static_cast<size_t>(row) * width + x, c, a);
            }
        }
    }

    // The canvas's rows (the band's alone, for a band).
    Image ToImage() const { return pixels_.ToImage(); }

  private:
    Pixels pixels_;
    int fullHeight_;
    int firstRow_;
    float unitsPerPixelX_;
    float unitsPerPixelY_;
};

// Runs `draw` over the rows 0 ... rows - 1 in a few bands side by side on worker threads (one
// after another where there are none); `draw` gets a band's first row and the row after its
// last. For pictures whose every pixel depends on nothing but its place.
void InBands(int rows, const std::function<void(int firstRow, int endRow)>& draw);

// What `paint` paints on a canvas of these measures, painted in bands (InBands), each on a
// canvas of its own rows: layers decide each pixel alone, so the picture is the same.
Image PaintInBands(int width, int height, float unitsWide, float unitsHigh,
                   const std::function<void(Canvas&)>& paint);

// A transparent picture.
Image BlankImage(int width, int height);

// `source` over `target`, its upper left corner at (left, top); straight alpha both. What
// falls outside the target is cut off.
void DrawOver(Image& target, const Image& source, int left, int top);

}  // namespace hexaflip::paint
