#include "engine/platform/software/SoftwareTexture.h"

#include <algorithm>

namespace engine {
namespace {

// Below these lengths a stretch costs more as its own run than blended with its neighbours
// (blending an opaque texel gives the texel, a transparent one leaves the target as it was).
constexpr int SHORT_OPAQUE = 8;
constexpr int SHORT_GAP = 16;

uint32_t Premultiply(const uint8_t* rgba) {
    const uint32_t a = rgba[3];
    // Most texels of drawn art are solid or empty: those need no arithmetic.
    if (a == 255) {
        return 0xff000000u | uint32_t{rgba[0]} << 16 | uint32_t{rgba[1]} << 8 | rgba[2];
    }
    if (a == 0) {
        return 0;
    }
    const auto scale = [a](uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | scale(rgba[0]) << 16 | scale(rgba[1]) << 8 | scale(rgba[2]);
}

}  // namespace

SoftwareTexture::SoftwareTexture(const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        return;
    }
    width_ = image.width;
    height_ = image.height;
    texels_.resize(static_cast<size_t>(width_) * height_);
    uint32_t alphas = 255;  // every alpha ANDed: 255 only when all are
    for (size_t i = 0; i < texels_.size(); ++i) {
        texels_[i] = Premultiply(&image.rgba[i * 4]);
        alphas &= image.rgba[i * 4 + 3];
    }
    opaque_ = alphas == 255;
    BuildRuns();
}

SoftwareTexture::SoftwareTexture(int width, int height, std::vector<uint32_t> texels) {
    if (width <= 0 || height <= 0 || texels.size() != static_cast<size_t>(width) * height) {
        return;
    }
    width_ = width;
    height_ = height;
    texels_ = std::move(texels);
    opaque_ = std::all_of(texels_.begin(), texels_.end(),
                          [](uint32_t texel) { return (texel >> 24) == 255; });
    BuildRuns();
}

void SoftwareTexture::BuildRuns() {
    rowStart_.reserve(height_ + 1);
    for (int y = 0; y < height_; ++y) {
        rowStart_.push_back(static_cast<uint32_t>(runs_.size()));
        const size_t first = runs_.size();
        const uint32_t* row = Row(y);
        int x = 0;
        while (x < width_) {
            const uint32_t alpha = row[x] >> 24;
            if (alpha == 0) {
                ++x;
                continue;
            }
            const bool opaque = alpha == 255;
            int end = x + 1;
            while (end < width_ && (row[end] >> 24) != 0 && ((row[end] >> 24) == 255) == opaque) {
                ++end;
            }
            const TexelRun run{x, end, opaque};
            // Long opaque runs stay apart to be copied; the rest join their near neighbours.
            const auto longOpaque = [](const TexelRun& r) {
                return r.opaque && r.end - r.begin >= SHORT_OPAQUE;
            };
            if (runs_.size() > first && run.begin - runs_.back().end < SHORT_GAP &&
                !longOpaque(run) && !longOpaque(runs_.back())) {
                runs_.back().end = run.end;
                runs_.back().opaque = false;
                x = end;
                continue;
            }
            runs_.push_back(run);
            x = end;
        }
    }
    rowStart_.push_back(static_cast<uint32_t>(runs_.size()));
    runs_.shrink_to_fit();  // kept as long as the picture: no room left to grow into
    FindCores();
}

std::pair<int, int> SoftwareTexture::OpaqueStretch(int y, int x) const {
    const uint32_t* row = Row(y);
    const auto solid = [row](int at) { return (row[at] >> 24) == 255; };
    if (!solid(x))
        return {x, x};
    int begin = x, end = x + 1;
    while (begin > 0 && solid(begin - 1))
        --begin;
    while (end < width_ && solid(end))
        ++end;
    return {begin, end};
}

void SoftwareTexture::FindCores() {
    // Judged by the texels themselves: the runs merge short solid stretches into blended ones.
    if (opaque_) {
        wideCore_ = tallCore_ = {0, 0, width_, height_};
        return;
    }
    const int middle = height_ / 2;
    int begin = 0, end = 0;
    for (int x = 0; x < width_;) {
        const auto [b, e] = OpaqueStretch(middle, x);
        if (e - b > end - begin) {
            begin = b;
            end = e;
        }
        x = std::max(e, x + 1);
    }
    if (begin == end)
        return;
    // The band: the middle row's stretch, as far up and down as whole rows carry it.
    const auto carries = [&](int y) {
        const auto [b, e] = OpaqueStretch(y, begin);
        return b <= begin && e >= end;
    };
    int top = middle, bottom = middle + 1;
    while (top > 0 && carries(top - 1))
        --top;
    while (bottom < height_ && carries(bottom))
        ++bottom;
    wideCore_ = {begin, top, end, bottom};
    // The column: every row that is solid at the stretch's centre, narrowed to what they share.
    const int centre = (begin + end) / 2;
    int left = begin, right = end;
    const auto narrow = [&](int y) {
        const auto [b, e] = OpaqueStretch(y, centre);
        if (b == e)
            return false;
        left = std::max(left, b);
        right = std::min(right, e);
        return true;
    };
    top = middle;
    bottom = middle + 1;
    while (top > 0 && narrow(top - 1))
        --top;
    while (bottom < height_ && narrow(bottom))
        ++bottom;
    tallCore_ = {left, top, right, bottom};
}

}  // namespace engine
