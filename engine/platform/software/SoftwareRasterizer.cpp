#include "engine/platform/software/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace engine {
namespace {

// x / 255, rounded, for x up to 255 * 255.
inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Every channel of `pixel` times factor / 255: two channels a multiply, side by side.
inline uint32_t ScalePixel(uint32_t pixel, uint32_t factor) {
    uint32_t rb = (pixel & 0x00ff00ffu) * factor + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    uint32_t ag = ((pixel >> 8) & 0x00ff00ffu) * factor + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

// Premultiplied "source over": no channel can overflow, since a colour never exceeds its alpha.
inline uint32_t Over(uint32_t source, uint32_t target) {
    return source + ScalePixel(target, 255 - (source >> 24));
}

inline uint32_t Tinted(uint32_t pixel, const SoftwareRasterizer::Tint& tint) {
    return Div255((pixel >> 24) * tint.a) << 24 | Div255(((pixel >> 16) & 0xff) * tint.r) << 16 |
           Div255(((pixel >> 8) & 0xff) * tint.g) << 8 | Div255((pixel & 0xff) * tint.b);
}

// The row kernels: plain loops over contiguous pixels, without branches, for the vectoriser.
// On x86-64 they are built twice, and AVX2 (eight pixels a multiply) is picked where the
// processor has it; the baseline SSE2 has no 32-bit lane multiply.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define ROW_KERNEL __attribute__((target_clones("avx2", "default")))
#else
#define ROW_KERNEL
#endif

ROW_KERNEL
void BlendRow(uint32_t* __restrict target, const uint32_t* __restrict source, int count) {
    for (int i = 0; i < count; ++i) {
        target[i] = Over(source[i], target[i]);
    }
}

ROW_KERNEL
void TintCopyRow(uint32_t* __restrict target, const uint32_t* __restrict source, int count,
                 SoftwareRasterizer::Tint tint) {
    for (int i = 0; i < count; ++i) {
        target[i] = Tinted(source[i], tint);
    }
}

ROW_KERNEL
void TintBlendRow(uint32_t* __restrict target, const uint32_t* __restrict source, int count,
                  SoftwareRasterizer::Tint tint) {
    for (int i = 0; i < count; ++i) {
        target[i] = Over(Tinted(source[i], tint), target[i]);
    }
}

ROW_KERNEL
void BlendColorRow(uint32_t* __restrict target, uint32_t color, int count) {
    const uint32_t keep = 255 - (color >> 24);
    for (int i = 0; i < count; ++i) {
        target[i] = color + ScalePixel(target[i], keep);
    }
}

uint32_t ToByte(float v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

SoftwareRasterizer::Tint ToTint(const Color& color) {
    const uint32_t a = ToByte(color.a);
    return {Div255(ToByte(color.r) * a), Div255(ToByte(color.g) * a), Div255(ToByte(color.b) * a),
            a};
}

// First pixel whose centre lies at or after `edge`.
int FirstPixel(float edge) {
    return static_cast<int>(std::ceil(edge - 0.5f));
}

}  // namespace

uint32_t SoftwareRasterizer::PremultipliedPixel(Color color) {
    const Tint tint = ToTint(color);
    return tint.a << 24 | tint.r << 16 | tint.g << 8 | tint.b;
}

void SoftwareRasterizer::SetTarget(uint32_t* pixels, int width, int height) {
    pixels_ = pixels;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
}

void SoftwareRasterizer::Clear(Color color) {
    std::fill(pixels_, pixels_ + static_cast<size_t>(width_) * height_, PremultipliedPixel(color));
}

void SoftwareRasterizer::Draw(const DrawQuad& quad, const SoftwareTexture* texture) {
    const Tint tint = ToTint(quad.tint);
    if (pixels_ == nullptr || tint.a == 0 || !(std::abs(quad.width) > 0) ||
        !(std::abs(quad.height) > 0) || (texture != nullptr && texture->Width() == 0)) {
        return;
    }
    SourceRect source{0, 0, 1, 1};
    if (texture != nullptr) {
        // As SDL rounds a source rectangle: whole texels, at least one of them.
        const auto edge = [](float uv, int size) {
            return std::clamp(static_cast<int>(std::lround(uv * size)), 0, size);
        };
        const int w = texture->Width(), h = texture->Height();
        source.left = std::min(edge(std::min(quad.u0, quad.u1), w), w - 1);
        source.top = std::min(edge(std::min(quad.v0, quad.v1), h), h - 1);
        source.right = std::max(edge(std::max(quad.u0, quad.u1), w), source.left + 1);
        source.bottom = std::max(edge(std::max(quad.v0, quad.v1), h), source.top + 1);
    }
    const bool turned = std::fmod(quad.rotationDegrees, 360.0f) != 0;
    if (turned) {
        DrawRotated(quad, texture, source, tint);
    } else if (texture == nullptr) {
        FillRect(quad, tint.a << 24 | tint.r << 16 | tint.g << 8 | tint.b);
    } else {
        DrawAxisAligned(quad, *texture, source, tint);
    }
}

void SoftwareRasterizer::MapAxis(std::vector<int>& table, int first, int last, float start,
                                 float count, int begin, int end, bool flip) {
    table.resize(static_cast<size_t>(std::max(last - first, 0)));
    const int size = end - begin;
    const double step = static_cast<double>(size) / count;
    // 16.16 fixed point from the first pixel's centre on: one addition a pixel.
    constexpr double ONE = 65536;
    int64_t position = static_cast<int64_t>(std::floor((first + 0.5 - start) * step * ONE));
    const auto increment = static_cast<int64_t>(std::llround(step * ONE));
    const int64_t highest = static_cast<int64_t>(size - 1) << 16;
    for (int& entry : table) {
        const int offset = static_cast<int>(std::clamp<int64_t>(position, 0, highest) >> 16);
        entry = flip ? end - 1 - offset : begin + offset;
        position += increment;
    }
}

void SoftwareRasterizer::FillRect(const DrawQuad& quad, uint32_t color) {
    const float width = std::abs(quad.width), height = std::abs(quad.height);
    const int x0 = std::max(FirstPixel(quad.centerX - width / 2), 0);
    const int x1 = std::min(FirstPixel(quad.centerX + width / 2), width_);
    const int y0 = std::max(FirstPixel(quad.centerY - height / 2), 0);
    const int y1 = std::min(FirstPixel(quad.centerY + height / 2), height_);
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = pixels_ + static_cast<size_t>(y) * width_ + x0;
        if ((color >> 24) == 255) {
            std::fill(row, row + std::max(x1 - x0, 0), color);
        } else {
            BlendColorRow(row, color, x1 - x0);
        }
    }
}

void SoftwareRasterizer::DrawAxisAligned(const DrawQuad& quad, const SoftwareTexture& texture,
                                         const SourceRect& source, const Tint& tint) {
    float width = std::abs(quad.width), height = std::abs(quad.height);
    float left = quad.centerX - width / 2, top = quad.centerY - height / 2;
    const int sourceWidth = source.right - source.left;
    const int sourceHeight = source.bottom - source.top;
    // A picture drawn at its own size (give or take rounding in the caller's sums) lands on
    // whole pixels, texel for pixel.
    if (std::abs(width - sourceWidth) < 0.01f && std::abs(height - sourceHeight) < 0.01f) {
        width = static_cast<float>(sourceWidth);
        height = static_cast<float>(sourceHeight);
        left = std::round(left);
        top = std::round(top);
    }
    const int x0 = std::max(FirstPixel(left), 0);
    const int x1 = std::min(FirstPixel(left + width), width_);
    const int y0 = std::max(FirstPixel(top), 0);
    const int y1 = std::min(FirstPixel(top + height), height_);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    const bool flipX = (quad.width < 0) != (quad.u1 < quad.u0);
    const bool flipY = (quad.height < 0) != (quad.v1 < quad.v0);
    MapAxis(columns_, x0, x1, left, width, source.left, source.right, flipX);
    MapAxis(rows_, y0, y1, top, height, source.top, source.bottom, flipY);
    const int count = x1 - x0;
    // Texel for pixel: runs map straight onto the target, no gathering.
    const bool contiguous = !flipX && columns_.back() - columns_.front() == count - 1;
    const int firstColumn = columns_.front(), lastColumn = columns_.back();
    const bool white = tint.IsWhite();
    gathered_.resize(static_cast<size_t>(count));

    for (int y = y0; y < y1; ++y) {
        const int sourceRow = rows_[y - y0];
        const uint32_t* texels = texture.Row(sourceRow);
        uint32_t* target = pixels_ + static_cast<size_t>(y) * width_ + x0;
        if (flipX) {
            // Rare: no runs, every pixel blended (a transparent texel leaves the target as is).
            for (int i = 0; i < count; ++i) {
                gathered_[i] = texels[columns_[i]];
            }
            if (white) {
                BlendRow(target, gathered_.data(), count);
            } else {
                TintBlendRow(target, gathered_.data(), count, tint);
            }
            continue;
        }
        for (const TexelRun* run = texture.RunsBegin(sourceRow); run != texture.RunsEnd(sourceRow);
             ++run) {
            const int begin = std::max(run->begin, firstColumn);
            const int end = std::min(run->end, lastColumn + 1);
            if (begin >= end) {
                if (run->begin > lastColumn) {
                    break;
                }
                continue;
            }
            int from, to;
            const uint32_t* source = nullptr;
            if (contiguous) {
                from = begin - firstColumn;
                to = end - firstColumn;
                source = texels + begin;
            } else {
                from = static_cast<int>(std::lower_bound(columns_.begin(), columns_.end(), begin) -
                                        columns_.begin());
                to = static_cast<int>(
                    std::lower_bound(columns_.begin() + from, columns_.end(), end) -
                    columns_.begin());
                for (int i = from; i < to; ++i) {
                    gathered_[i] = texels[columns_[i]];
                }
                source = gathered_.data() + from;
            }
            const int n = to - from;
            if (n <= 0) {
                continue;
            }
            if (white) {
                if (run->opaque) {
                    std::memcpy(target + from, source, static_cast<size_t>(n) * 4);
                } else {
                    BlendRow(target + from, source, n);
                }
            } else if (run->opaque && tint.a == 255) {
                TintCopyRow(target + from, source, n, tint);
            } else {
                TintBlendRow(target + from, source, n, tint);
            }
        }
    }
}

void SoftwareRasterizer::DrawRotated(const DrawQuad& quad, const SoftwareTexture* texture,
                                     const SourceRect& source, const Tint& tint) {
    const double radians = quad.rotationDegrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians), sine = std::sin(radians);
    const double halfWidth = std::abs(quad.width) / 2.0, halfHeight = std::abs(quad.height) / 2.0;
    const double extentX = std::abs(halfWidth * cosine) + std::abs(halfHeight * sine);
    const double extentY = std::abs(halfWidth * sine) + std::abs(halfHeight * cosine);
    const int y0 = std::max(FirstPixel(static_cast<float>(quad.centerY - extentY)), 0);
    const int y1 = std::min(FirstPixel(static_cast<float>(quad.centerY + extentY)), height_);
    const bool flipX = (quad.width < 0) != (quad.u1 < quad.u0);
    const bool flipY = (quad.height < 0) != (quad.v1 < quad.v0);
    const int sourceWidth = source.right - source.left;
    const int sourceHeight = source.bottom - source.top;
    const uint32_t plain = tint.a << 24 | tint.r << 16 | tint.g << 8 | tint.b;
    const bool white = tint.IsWhite();

    // The interval of dx where offset + dx * slope lies within [-limit, limit].
    const auto inside = [](double offset, double slope, double limit, double& low, double& high) {
        if (std::abs(slope) < 1e-9) {
            if (std::abs(offset) > limit) {
                high = low - 1;  // empty
            }
            return;
        }
        double a = (-limit - offset) / slope, b = (limit - offset) / slope;
        if (a > b) {
            std::swap(a, b);
        }
        low = std::max(low, a);
        high = std::min(high, b);
    };

    for (int y = y0; y < y1; ++y) {
        // The pixel's local coordinates: turned back by the quad's rotation.
        const double dy = y + 0.5 - quad.centerY;
        double low = -extentX - 1, high = extentX + 1;
        inside(dy * sine, cosine, halfWidth, low, high);    // local x = dx cos + dy sin
        inside(dy * cosine, -sine, halfHeight, low, high);  // local y = -dx sin + dy cos
        if (low > high) {
            continue;
        }
        const int x0 = std::max(FirstPixel(static_cast<float>(quad.centerX + low)), 0);
        const int x1 = std::min(FirstPixel(static_cast<float>(quad.centerX + high)), width_);
        uint32_t* target = pixels_ + static_cast<size_t>(y) * width_;
        // Texel coordinates in 16.16 fixed point, stepped along the row; the span above keeps
        // them inside the source rectangle but for rounding, which the clamps take.
        constexpr double ONE = 65536;
        const double startX = x0 + 0.5 - quad.centerX;
        const double scaleU = sourceWidth / (2 * halfWidth) * ONE;
        const double scaleV = sourceHeight / (2 * halfHeight) * ONE;
        auto u = static_cast<int64_t>((startX * cosine + dy * sine + halfWidth) * scaleU);
        auto v = static_cast<int64_t>((-startX * sine + dy * cosine + halfHeight) * scaleV);
        const auto du = static_cast<int64_t>(cosine * scaleU);
        const auto dv = static_cast<int64_t>(-sine * scaleV);
        const int64_t lastU = static_cast<int64_t>(sourceWidth - 1) << 16;
        const int64_t lastV = static_cast<int64_t>(sourceHeight - 1) << 16;
        for (int x = x0; x < x1; ++x, u += du, v += dv) {
            uint32_t texel = plain;
            if (texture != nullptr) {
                const int s = static_cast<int>(std::clamp<int64_t>(u, 0, lastU) >> 16);
                const int t = static_cast<int>(std::clamp<int64_t>(v, 0, lastV) >> 16);
                texel = texture->Row(flipY ? source.bottom - 1 - t
                                           : source.top +
                                                 t)[flipX ? source.right - 1 - s : source.left + s];
                if ((texel >> 24) == 0) {
                    continue;
                }
                if (!white) {
                    texel = Tinted(texel, tint);
                }
            }
            target[x] = Over(texel, target[x]);
        }
    }
}

}  // namespace engine
