/*
 * Holds the pixel loops behind the painters: turning premultiplied floats into straight-alpha
 * bytes, sharing rows out among threads, and laying one picture over another. PaintInBands joins
 * the first two: InBands hands out row ranges, and each band paints a canvas of its own and copies
 * the bytes into its rows of the common picture. Those ranges don't overlap, so the copying needs
 * no lock.
 */
#include "art/Paint.h"

#include <future>
#include <thread>

#include "engine/Worker.h"

namespace hexaflip::paint {

Image Pixels::ToImage() const {
    Image image;
    image.width = width_;
    image.height = height_;
    image.rgba.resize(rgba_.size());
    for (size_t i = 0; i < rgba_.size(); i += 4) {
        // Dividing by alpha undoes the premultiplication: a stored red of 0.25 at alpha 0.5
        // becomes 0.5, byte 128. Zero alpha gives black rather than a division by zero.
        const float a = rgba_[i + 3];
        for (int c = 0; c < 3; ++c)
            image.rgba[i + c] = a > 0 ? ToByte(rgba_[i + c] / a) : 0;
        image.rgba[i + 3] = ToByte(a);
    }
    return image;
}

namespace {

// A few bands hide the drawing of the start-up's pictures behind the rest of the start-up; a
// band is worth a thread from this many rows on.
constexpr int MOST_BANDS = 4;
constexpr int ROWS_WORTH_A_BAND = 48;

}  // namespace

void InBands(int rows, const std::function<void(int firstRow, int endRow)>& draw) {
    const int threads = static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency may report 0, which the clamp raises to one band. Below 96 rows there
    // is also just one.
    const int bands = std::clamp(std::min(threads, rows / ROWS_WORTH_A_BAND), 1, MOST_BANDS);
    std::vector<std::future<bool>> others;
    for (int band = 1; band < bands; ++band) {
        others.push_back(engine::OnWorker([&draw, rows, band, bands] {
            // Neighbours share the same rounded boundary, so no row is missed or drawn twice: 200
            // rows in 3 bands give 0-66, 66-133 and 133-200, ends excluded.
            draw(rows * band / bands, rows * (band + 1) / bands);
            return true;
        }));
    }
    draw(0, rows / bands);
    // The workers hold `draw` by reference, so they must finish before this returns.
    for (std::future<bool>& other : others) {
        other.get();
    }
}

Image PaintInBands(int width, int height, float unitsWide, float unitsHigh,
                   const std::function<void(Canvas&)>& paint) {
    Image picture = BlankImage(width, height);
    const size_t rowBytes = static_cast<size_t>(picture.width) * 4;
    InBands(picture.height, [&](int firstRow, int endRow) {
        // The band gets the full height as well as its rows, so its points match those of the
        // whole canvas. `paint` may run on several threads at once and must not change shared
        // state.
        Canvas band(width, height, unitsWide, unitsHigh, firstRow, endRow);
        paint(band);
        const Image rows = band.ToImage();
        std::copy(rows.rgba.begin(), rows.rgba.end(),
                  picture.rgba.begin() + static_cast<std::ptrdiff_t>(firstRow * rowBytes));
    });
    return picture;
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
                // Weighted by alpha, then divided by the joint alpha to stay straight: red 255 at
                // alpha 128 over opaque black gives red 128, alpha 255.
                const float mixed = (s[c] * sa + t[c] * ta * (1 - sa)) / a;
                t[c] = static_cast<uint8_t>(std::lround(std::clamp(mixed, 0.0f, 255.0f)));
            }
            t[3] = static_cast<uint8_t>(std::lround(a * 255));
        }
    }
}

}  // namespace hexaflip::paint
