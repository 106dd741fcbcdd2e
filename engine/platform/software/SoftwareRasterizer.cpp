/*
 * Draws plain and textured quads into a caller's pixel buffer. Draw turns the tint into bytes and
 * the texture coordinates into whole texels, then sends turned quads to DrawRotated, plain ones to
 * FillRect, and the rest through Place to a texel-for-pixel copy or to DrawScaled, which draws a
 * kept picture or filters afresh. Drawing stays within clip_, which SetTarget resets, so SetClip
 * has to come after it. Tap lists, column filters and gathered rows are members that drawing
 * overwrites, and MakeKept swaps the target for a while, so one rasterizer cannot draw on two
 * threads at once.
 */
#include "engine/platform/software/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <utility>

namespace engine {
namespace {

uint32_t ToByte(float v) {
    // Clamped first, so values outside 0..1 cannot spill into a neighbouring channel when packed.
    // 0.5 gives 128, and an alpha below 1/510 gives 0, which Draw skips.
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

PixelTint ToTint(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// The tint as a plain colour, premultiplied.
uint32_t ToPixel(const PixelTint& tint) {
    // Full red at alpha 128 gives Div255(255 * 128) = 128, so the pixel is 0x80800000. No colour
    // channel exceeds the alpha, which Over and BlendColorRow rely on.
    return tint.a << 24 | Div255(tint.r * tint.a) << 16 | Div255(tint.g * tint.a) << 8 |
           Div255(tint.b * tint.a);
}

// First pixel whose centre lies at or after `edge`. An edge a rounding error past a centre
// counts as on it: quads arrive as a centre and a width, so two that share an edge get it back
// from different sums, and they must still meet without a gap.
int FirstPixel(float edge) {
    // An edge at 10.5 gives pixel 10, and so does 10.5005; 10.6 gives 11. Right and bottom edges
    // go through the same rounding, which makes them exclusive ends that fit a neighbour's first
    // pixel.
    constexpr float ROUNDING = 1.0f / 1024;
    return static_cast<int>(std::ceil(edge - 0.5f - ROUNDING));
}

constexpr double FIXED_ONE = 65536;  // 16.16 fixed point

// Positions along a source axis for target pixels [first, last), in 16.16 texels from the
// source's start edge: one addition a pixel, counted from pixel `origin` whatever the first
// pixel asked for, so that a part of a quad gets the positions the whole quad gets.
template <typename Store>
void StepAxis(int origin, int first, int last, float start, float count, int size, bool flip,
              Store store) {
    const double step = size / static_cast<double>(count);
    const auto increment = static_cast<int64_t>(std::llround(step * FIXED_ONE));
    // The pixel's centre is mapped, hence the 0.5. With 4 texels over 8 pixels from edge 0, the
    // increment is 32768 and the positions run 16384, 49152 and so on, that is 0.25 and 0.75
    // texels.
    int64_t position = static_cast<int64_t>(std::floor((origin + 0.5 - start) * step * FIXED_ONE)) +
                       (first - origin) * increment;
    const int64_t end = static_cast<int64_t>(size) << 16;
    for (int i = 0; i < last - first; ++i, position += increment) {
        // Flipped, the same positions are measured back from the end edge: 0.25 of 4 texels
        // becomes 3.75.
        store(i, flip ? end - position : position);
    }
}

}  // namespace

uint32_t SoftwareRasterizer::PremultipliedPixel(Color color) {
    return ToPixel(ToTint(color));
}

void SoftwareRasterizer::SetTarget(uint32_t* pixels, int width, int height) {
    pixels_ = pixels;
    // Negative sizes become 0, which leaves an empty clip and so no pixel to draw. The buffer
    // stays the caller's, with rows exactly `width` pixels apart.
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    clip_ = {0, 0, width_, height_};
}

void SoftwareRasterizer::SetClip(const PixelRect& clip) {
    // The row loops index pixels_ without any check of their own, so the clip must never reach
    // outside the target.
    clip_ = clip.Intersection({0, 0, width_, height_});
    if (clip_.Empty()) {
        // Rectangles that miss each other intersect to inverted bounds; these are replaced by
        // plain zeros.
        clip_ = {};
    }
}

// Replaces pixels instead of blending, so a translucent colour is stored as it is. Only the clip
// is filled, less the spans that hidden_ covers.
void SoftwareRasterizer::Clear(Color color) {
    const uint32_t pixel = PremultipliedPixel(color);
    // With nothing hidden and the whole target in the clip, the rows are contiguous and one fill
    // does it.
    if (hidden_ == nullptr && clip_ == PixelRect{0, 0, width_, height_}) {
        std::fill(pixels_, pixels_ + static_cast<size_t>(width_) * height_, pixel);
        return;
    }
    for (int y = clip_.y0; y < clip_.y1; ++y) {
        uint32_t* row = pixels_ + static_cast<size_t>(y) * width_;
        const auto fill = [&](int begin, int end) { std::fill(row + begin, row + end, pixel); };
        if (hidden_ == nullptr) {
            fill(clip_.x0, clip_.x1);
        } else {
            hidden_->ForVisible(y, clip_.x0, clip_.x1, fill);
        }
    }
}

SoftwareRasterizer::SourceRect SoftwareRasterizer::SourceOf(const DrawQuad& quad,
                                                            const SoftwareTexture& texture) {
    // As SDL rounds a source rectangle: whole texels, at least one of them.
    const auto edge = [](float uv, int size) {
        return std::clamp(static_cast<int>(std::lround(uv * size)), 0, size);
    };
    const int w = texture.Width(), h = texture.Height();
    SourceRect source;
    // The start stops at the last texel and the end lies at least one past the start. With u0 = u1
    // = 1 on a width of 10, the edge is 10, so left is 9 and right is 10. This needs a texture
    // that is not empty, which callers check first.
    source.left = std::min(edge(std::min(quad.u0, quad.u1), w), w - 1);
    source.top = std::min(edge(std::min(quad.v0, quad.v1), h), h - 1);
    source.right = std::max(edge(std::max(quad.u0, quad.u1), w), source.left + 1);
    source.bottom = std::max(edge(std::max(quad.v0, quad.v1), h), source.top + 1);
    return source;
}

std::optional<SoftwareRasterizer::Placement> SoftwareRasterizer::Place(
    const DrawQuad& quad, const SourceRect& source) const {
    Placement at;
    at.width = std::abs(quad.width);
    at.height = std::abs(quad.height);
    at.left = quad.centerX - at.width / 2;
    at.top = quad.centerY - at.height / 2;
    // A negative size and reversed texture coordinates each mirror the picture, so the two
    // together cancel out.
    at.flipX = (quad.width < 0) != (quad.u1 < quad.u0);
    at.flipY = (quad.height < 0) != (quad.v1 < quad.v0);
    const int sourceWidth = source.right - source.left;
    const int sourceHeight = source.bottom - source.top;
    // A picture drawn at its own size (give or take rounding in the caller's sums) lands on
    // whole pixels, texel for pixel.
    at.ownSize =
        std::abs(at.width - sourceWidth) < 0.01f && std::abs(at.height - sourceHeight) < 0.01f;
    if (at.ownSize) {
        // Exact sizes make the step one texel a pixel, and a whole left edge lets
        // DrawTexelForPixel find its columns with a single integer shift.
        at.width = static_cast<float>(sourceWidth);
        at.height = static_cast<float>(sourceHeight);
        at.left = std::round(at.left);
        at.top = std::round(at.top);
    }
    // The origin is the quad's own first pixel, before clipping. Taps are stepped from it, so a
    // quad redrawn through a narrow clip picks the same texels as when drawn whole; x0..y1 are the
    // clipped part to draw.
    at.originX = FirstPixel(at.left);
    at.originY = FirstPixel(at.top);
    at.x0 = std::max(at.originX, clip_.x0);
    at.x1 = std::min(FirstPixel(at.left + at.width), clip_.x1);
    at.y0 = std::max(at.originY, clip_.y0);
    at.y1 = std::min(FirstPixel(at.top + at.height), clip_.y1);
    if (at.x0 >= at.x1 || at.y0 >= at.y1) {
        return std::nullopt;
    }
    return at;
}

namespace {

// The pixels of `clip` a plain rectangle fills.
PixelRect FillBounds(const DrawQuad& quad, const PixelRect& clip) {
    // The result may be inverted when the quad misses the clip, so callers test Empty() or guard
    // their loops.
    const float w = std::abs(quad.width), h = std::abs(quad.height);
    return {std::max(FirstPixel(quad.centerX - w / 2), clip.x0),
            std::max(FirstPixel(quad.centerY - h / 2), clip.y0),
            std::min(FirstPixel(quad.centerX + w / 2), clip.x1),
            std::min(FirstPixel(quad.centerY + h / 2), clip.y1)};
}

}  // namespace

// Takes the quad as unturned: the rotation is not looked at here, and Reach handles it. A quad
// that leaves no pixel in the clip gives nullopt.
std::optional<PixelRect> SoftwareRasterizer::Bounds(const DrawQuad& quad,
                                                    const SoftwareTexture* texture) const {
    if (texture == nullptr) {
        const PixelRect fill = FillBounds(quad, clip_);
        return fill.Empty() ? std::nullopt : std::optional<PixelRect>(fill);
    }
    if (texture->Width() == 0)
        return std::nullopt;
    const std::optional<Placement> at = Place(quad, SourceOf(quad, *texture));
    if (!at)
        return std::nullopt;
    return PixelRect{at->x0, at->y0, at->x1, at->y1};
}

std::optional<PixelRect> SoftwareRasterizer::Reach(const DrawQuad& quad,
                                                   const SoftwareTexture* texture) const {
    if (std::fmod(quad.rotationDegrees, 360.0f) == 0) {
        return Bounds(quad, texture);
    }
    // A turned quad reaches no further than its turned corners' box.
    const double radians = quad.rotationDegrees * std::numbers::pi / 180;
    const double cosine = std::abs(std::cos(radians)), sine = std::abs(std::sin(radians));
    const double halfWidth = std::abs(quad.width) / 2.0, halfHeight = std::abs(quad.height) / 2.0;
    // A 100 x 20 quad turned by 90 degrees reaches 50 * 0 + 10 * 1 + 1 = 11 pixels sideways and 51
    // up and down. The extra pixel takes rounding, so the box may be a little too large but does
    // not cut the quad.
    const double extentX = halfWidth * cosine + halfHeight * sine + 1;
    const double extentY = halfWidth * sine + halfHeight * cosine + 1;
    const PixelRect reach = PixelRect{static_cast<int>(std::floor(quad.centerX - extentX)),
                                      static_cast<int>(std::floor(quad.centerY - extentY)),
                                      static_cast<int>(std::ceil(quad.centerX + extentX)),
                                      static_cast<int>(std::ceil(quad.centerY + extentY))}
                                .Intersection(clip_);
    return reach.Empty() ? std::nullopt : std::optional<PixelRect>(reach);
}

// Narrows the target pixels [first, last) of one axis to those that filter from core texels alone.
// OpaqueCover calls it once for columns and once for rows. The answer errs on the small side,
// since a pixel wrongly counted as opaque would let what lies below it be left out.
std::pair<int, int> SoftwareRasterizer::CoveredPixels(int first, int last, float start, float count,
                                                      int begin, int end, int coreBegin,
                                                      int coreEnd, bool flip) {
    const int size = end - begin;
    int low = coreBegin - begin, high = coreEnd - begin;
    // The core is mirrored within the source: texels [2, 10) of 10 become [0, 8).
    if (flip) {
        std::swap(low, high);
        low = size - low;
        high = size - high;
    }
    if (low <= 0 && high >= size) {
        return {first, last};  // the taps never leave the source, which is opaque throughout
    }
    // A pixel filters the two texels around its centre's position u (in texels from the
    // source's start): both lie in the core when u is in [low + 0.5, high - 1.5]. One more
    // pixel of margin each way takes the fixed-point stepping's rounding.
    const double scale = count / static_cast<double>(size);
    // With 10 texels over 20 pixels from edge 0 and a core from texel 2, this gives ceil(2.5 * 2 -
    // 0.5) + 1 = 6. Pixel 6 has its centre at u = 3.25 and filters texels 2 and 3. When the core
    // starts at the source's edge no cut is needed, because the taps are clamped there.
    if (low > 0) {
        first = std::max(first, static_cast<int>(std::ceil(start + (low + 0.5) * scale - 0.5)) + 1);
    }
    if (high < size) {
        // In the same example a core ending at texel 8 gives floor(6.5 * 2 - 0.5) = 12, so the
        // last pixel counted is 11, which filters texels 5 and 6. `last` is exclusive, and that
        // supplies the margin on this side.
        last = std::min(last, static_cast<int>(std::floor(start + (high - 1.5) * scale - 0.5)));
    }
    // A core too small for the margins gives an empty range, not an inverted one.
    return {first, std::max(first, last)};
}

// A rectangle of target pixels that the quad is known to make fully opaque, empty when none can be
// promised. It may be smaller than what is really covered, never larger, so turned or see-through
// quads simply answer empty.
PixelRect SoftwareRasterizer::OpaqueCover(const DrawQuad& quad,
                                          const SoftwareTexture* texture) const {
    if (ToTint(quad.tint).a != 255 || std::fmod(quad.rotationDegrees, 360.0f) != 0 ||
        !(std::abs(quad.width) > 0) || !(std::abs(quad.height) > 0)) {
        return {};
    }
    if (texture == nullptr) {
        return FillBounds(quad, clip_);
    }
    if (texture->Width() == 0) {
        return {};
    }
    const SourceRect source = SourceOf(quad, *texture);
    const std::optional<Placement> at = Place(quad, source);
    if (!at) {
        return {};
    }
    const PixelRect sourceRect{source.left, source.top, source.right, source.bottom};
    const PixelRect wide = texture->WideCore().Intersection(sourceRect);
    const PixelRect tall = texture->TallCore().Intersection(sourceRect);
    // Both cores are cut to the source rectangle before they are compared, because the larger one
    // of the whole texture may hardly touch the part being drawn.
    const PixelRect core = wide.Area() >= tall.Area() ? wide : tall;
    if (core.Empty()) {
        return {};
    }
    const auto [x0, x1] = CoveredPixels(at->x0, at->x1, at->left, at->width, source.left,
                                        source.right, core.x0, core.x1, at->flipX);
    const auto [y0, y1] = CoveredPixels(at->y0, at->y1, at->top, at->height, source.top,
                                        source.bottom, core.y0, core.y1, at->flipY);
    return {x0, y0, x1, y1};
}

// Measured against the clip, not the whole target: true when an opaque, unturned picture at full
// alpha fills every pixel of clip_. A plain rectangle answers false, whatever its size.
bool SoftwareRasterizer::CoversTarget(const DrawQuad& quad, const SoftwareTexture* texture) const {
    if (texture == nullptr || texture->Width() == 0 || !texture->Opaque() ||
        ToTint(quad.tint).a != 255 || std::fmod(quad.rotationDegrees, 360.0f) != 0) {
        return false;
    }
    const std::optional<Placement> at = Place(quad, SourceOf(quad, *texture));
    return at && at->x0 == clip_.x0 && at->y0 == clip_.y0 && at->x1 == clip_.x1 &&
           at->y1 == clip_.y1;
}

// Picks the cheapest way to draw the quad. The early return also protects what follows: SourceOf
// needs a texel to point at, and the stepping divides by the width and height.
void SoftwareRasterizer::Draw(const DrawQuad& quad, const SoftwareTexture* texture) {
    const PixelTint tint = ToTint(quad.tint);
    // Written as !(x > 0) so that NaN sizes are turned away together with zero.
    if (pixels_ == nullptr || tint.a == 0 || !(std::abs(quad.width) > 0) ||
        !(std::abs(quad.height) > 0) || (texture != nullptr && texture->Width() == 0)) {
        return;
    }
    const SourceRect source =
        texture != nullptr ? SourceOf(quad, *texture) : SourceRect{0, 0, 1, 1};
    if (std::fmod(quad.rotationDegrees, 360.0f) != 0) {
        DrawRotated(quad, texture, source, tint);
        return;
    }
    if (texture == nullptr) {
        FillRect(quad, ToPixel(tint));
        return;
    }
    const std::optional<Placement> at = Place(quad, source);
    if (!at) {
        return;
    }
    // The texel-for-pixel path mirrors rows but not columns, so a picture flipped sideways takes
    // the filtering path even at its own size.
    if (at->ownSize && !at->flipX) {
        DrawTexelForPixel(*at, *texture, source, tint);
    } else {
        DrawScaled(*at, *texture, source, tint);
    }
}

std::optional<SoftwareRasterizer::KeptPlace> SoftwareRasterizer::KeptPlaceOf(
    const Placement& at, const SourceRect& source, const SoftwareTexture& texture,
    const PixelTint& tint) const {
    // The whole quad, unclipped: the kept picture covers exactly these pixels.
    const int left = FirstPixel(at.left), right = FirstPixel(at.left + at.width);
    const int top = FirstPixel(at.top), bottom = FirstPixel(at.top + at.height);
    // Widened before multiplying, since the unclipped quad can be far larger than the target.
    const int64_t area = static_cast<int64_t>(right - left) * (bottom - top);
    // A picture the size of the screen (a backdrop) is not kept: the frame is redrawn only
    // where it changes, so it is seldom filtered whole, and a copy of it would cost a screen.
    constexpr int64_t LARGEST_KEPT = 4 << 20;
    const int64_t screen = static_cast<int64_t>(width_) * height_;
    // On a 1280 x 720 target, half the screen is 460800 pixels: a 600 x 600 picture may be kept, a
    // 700 x 700 one is not.
    if (area <= 0 || area > LARGEST_KEPT || area * 2 > screen) {
        return std::nullopt;
    }
    // The tint's colour goes into the kept picture, its alpha is applied as it is drawn: a
    // picture fading in is kept once, and drawing it is a copy or a blend.
    const uint32_t tintKey = tint.r << 24 | tint.g << 16 | tint.b << 8;
    // Only the fraction of the position enters the key. A left edge at 10.25 and one at 30.25 both
    // have phase 0.25, so a picture moved by whole pixels is found again; one at 10.75 starts at
    // pixel 11 and has phase -0.25.
    return KeptPlace{{&texture, source.left, source.top, source.right, source.bottom, at.width,
                      at.height, at.left - left, at.top - top, at.flipX, at.flipY, tintKey},
                     left,
                     top,
                     right,
                     bottom};
}

// The quads that Draw would hand to DrawScaled and that may be kept, with all that is needed to
// make the picture. These tests mirror the ones in Draw: if the two drift apart, pictures are made
// that no draw asks for, or draws miss pictures that could have been ready.
std::optional<SoftwareRasterizer::ScaledQuad> SoftwareRasterizer::ScaledQuadOf(
    const DrawQuad& quad, const SoftwareTexture* texture) const {
    const PixelTint tint = ToTint(quad.tint);
    if (texture == nullptr || texture->Width() == 0 || tint.a == 0 || !(std::abs(quad.width) > 0) ||
        !(std::abs(quad.height) > 0) || std::fmod(quad.rotationDegrees, 360.0f) != 0) {
        return std::nullopt;
    }
    const SourceRect source = SourceOf(quad, *texture);
    const std::optional<Placement> at = Place(quad, source);
    if (!at || (at->ownSize && !at->flipX)) {
        return std::nullopt;
    }
    const std::optional<KeptPlace> kept = KeptPlaceOf(*at, source, *texture, tint);
    if (!kept) {
        return std::nullopt;
    }
    return ScaledQuad{*at, source, tint, *kept};
}

// The clip decides whether there is a key at all, but not what is in it, since position, size and
// phase are taken before clipping.
std::optional<ScaledPictureCache::Key> SoftwareRasterizer::KeptKey(
    const DrawQuad& quad, const SoftwareTexture* texture) const {
    const std::optional<ScaledQuad> scaled = ScaledQuadOf(quad, texture);
    return scaled ? std::optional(scaled->kept.key) : std::nullopt;
}

// Makes a quad's picture outside of Draw, for a caller that got its key from KeptKey. A quad that
// does not qualify even with the whole target as its clip yields a picture of an empty image.
SoftwareTexture SoftwareRasterizer::MakeKept(const DrawQuad& quad, const SoftwareTexture& texture) {
    // Placed within the whole target, whatever the clip: the picture is the whole quad.
    const PixelRect clip = std::exchange(clip_, PixelRect{0, 0, width_, height_});
    const std::optional<ScaledQuad> scaled = ScaledQuadOf(quad, &texture);
    // Restored before the early return, so the caller's clip survives either way.
    clip_ = clip;
    if (!scaled) {
        return SoftwareTexture(Image{});
    }
    return MakeKept(scaled->at, texture, scaled->source, scaled->tint, scaled->kept);
}

// Runs the ordinary filter with this rasterizer pointed at a temporary buffer, then puts target,
// clip and hidden spans back. DrawScaled calls it in the middle of a draw, so anything more that
// DrawFiltered comes to read from the members has to be saved here as well.
SoftwareTexture SoftwareRasterizer::MakeKept(const Placement& at, const SoftwareTexture& texture,
                                             const SourceRect& source, const PixelTint& tint,
                                             const KeptPlace& kept) {
    const int width = kept.right - kept.left, height = kept.bottom - kept.top;
    // Starts transparent: DrawFiltered skips empty rows and columns, and blending over 0 leaves
    // the source pixel unchanged.
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0);
    // The kept picture is the whole quad, hidden parts and all.
    const HiddenSpans* const hidden = std::exchange(hidden_, nullptr);
    uint32_t* const target = pixels_;
    const int targetWidth = width_, targetHeight = height_;
    const PixelRect clip = clip_;
    SetTarget(pixels.data(), width, height);
    Placement inside = at;
    // Taking away whole pixels keeps the fraction of the edge, so with the origin at 0 the taps
    // come out as they would in place.
    inside.left -= kept.left;
    inside.top -= kept.top;
    inside.x0 = inside.y0 = inside.originX = inside.originY = 0;
    inside.x1 = width;
    inside.y1 = height;
    // Colour at full alpha only; DrawScaled applies the tint's alpha each time it draws the
    // picture.
    DrawFiltered(inside, texture, source, tint.Colour());
    SetTarget(target, targetWidth, targetHeight);
    // After SetTarget, which has just reset the clip to the whole target.
    clip_ = clip;
    hidden_ = hidden;
    return SoftwareTexture(width, height, std::move(pixels));
}

// Draws from a kept picture when there is one and filters straight onto the target otherwise, as
// happens the first time a picture is seen, when it is too large to keep, or when it could not be
// made.
void SoftwareRasterizer::DrawScaled(const Placement& at, const SoftwareTexture& texture,
                                    const SourceRect& source, const PixelTint& tint) {
    const std::optional<KeptPlace> kept = KeptPlaceOf(at, source, texture, tint);
    if (!kept) {
        DrawFiltered(at, texture, source, tint);
        return;
    }
    // A shared cache is only read, so its pictures must have been stored beforehand and a miss is
    // not noted. With its own cache, Find notes the key and may run MakeKept right here.
    const SoftwareTexture* picture =
        shared_ != nullptr
            ? shared_->Kept(kept->key)
            : scaled_.Find(kept->key, [&] { return MakeKept(at, texture, source, tint, *kept); });
    if (picture == nullptr || picture->Width() == 0) {
        DrawFiltered(at, texture, source, tint);
        return;
    }
    // The clipped pixel range stays, while the edges become the kept picture's whole-pixel ones.
    // Both flips are already in its pixels and must not be applied twice.
    Placement whole = at;
    whole.left = static_cast<float>(kept->left);
    whole.top = static_cast<float>(kept->top);
    whole.width = static_cast<float>(picture->Width());
    whole.height = static_cast<float>(picture->Height());
    whole.flipX = whole.flipY = false;
    // White with the tint's alpha: the colour is in the picture already, so ComposeRow has at most
    // a fade to do.
    DrawTexelForPixel(whole, *picture, {0, 0, picture->Width(), picture->Height()},
                      PixelTint{255, 255, 255, tint.a});
}

// One source index for each target pixel in [first, last), the texel under the pixel's centre. The
// indices count from the texture's edge, not from the source rectangle's.
void SoftwareRasterizer::NearestTaps(std::vector<int>& taps, int origin, int first, int last,
                                     float start, float count, int begin, int end, bool flip) {
    taps.resize(static_cast<size_t>(std::max(last - first, 0)));
    const int64_t highest = static_cast<int64_t>(end - begin - 1) << 16;
    StepAxis(origin, first, last, start, count, end - begin, flip, [&](int i, int64_t position) {
        // Mirrored positions count down from the end edge: the texel is the one below.
        const int64_t texel = flip ? position - 1 : position;
        taps[i] = begin + static_cast<int>(std::clamp<int64_t>(texel, 0, highest) >> 16);
    });
}

// Two source indices and a weight for each target pixel in [first, last), as Lerp takes them. The
// caller runs it for columns and for rows separately.
void SoftwareRasterizer::FilterTaps(std::vector<FilterTap>& taps, int origin, int first, int last,
                                    float start, float count, int begin, int end, bool flip) {
    taps.resize(static_cast<size_t>(std::max(last - first, 0)));
    const int64_t highest = static_cast<int64_t>(end - begin - 1) << 16;
    StepAxis(origin, first, last, start, count, end - begin, flip, [&](int i, int64_t position) {
        // Texel centres sit half a texel in; past the outer ones the edge texel is used alone.
        const int64_t at = std::clamp<int64_t>(position - FIXED_ONE / 2, 0, highest);
        const int texel = static_cast<int>(at >> 16);
        // At the far edge the clamp leaves a weight of 0 and both indices name the last texel, so
        // nothing outside the source rectangle is read.
        taps[i] = {begin + texel, begin + std::min(texel + 1, end - begin - 1),
                   static_cast<uint32_t>((at >> 8) & 0xff)};
    });
}

// Expects a premultiplied colour. An opaque one overwrites the pixels and needs no read of the
// target; others are blended.
void SoftwareRasterizer::FillRect(const DrawQuad& quad, uint32_t color) {
    const PixelRect fill = FillBounds(quad, clip_);
    const auto paint = [color](uint32_t* row, int begin, int end) {
        if ((color >> 24) == 255) {
            std::fill(row + begin, row + end, color);
        } else {
            BlendColorRow(row + begin, color, end - begin);
        }
    };
    for (int y = fill.y0; y < fill.y1; ++y) {
        uint32_t* row = pixels_ + static_cast<size_t>(y) * width_;
        if (hidden_ == nullptr) {
            // The bounds can be inverted when the quad lies beside the clip, and std::fill must
            // not be given an end before its beginning.
            paint(row, fill.x0, std::max(fill.x1, fill.x0));
        } else {
            hidden_->ForVisible(y, fill.x0, fill.x1,
                                [&](int begin, int end) { paint(row, begin, end); });
        }
    }
}

// Copies or blends texels one to one, without filtering. It needs a whole-pixel left edge, a width
// equal to the source's and no sideways flip; rows may be mirrored, as NearestTaps picks them.
void SoftwareRasterizer::DrawTexelForPixel(const Placement& at, const SoftwareTexture& texture,
                                           const SourceRect& source, const PixelTint& tint) {
    NearestTaps(rows_, at.originY, at.y0, at.y1, at.top, at.height, source.top, source.bottom,
                at.flipY);
    // Column x of the target shows texel x + shift.
    const int shift = source.left - static_cast<int>(at.left);
    const int firstColumn = at.x0 + shift, endColumn = at.x1 + shift;
    for (int y = at.y0; y < at.y1; ++y) {
        const HiddenSpans::Row hidden = HiddenRow(y);
        if (!hidden.Empty() && hidden.Hides(at.x0, at.x1)) {
            continue;
        }
        const int sourceRow = rows_[y - at.y0];
        const uint32_t* texels = texture.Row(sourceRow);
        uint32_t* target = pixels_ + static_cast<size_t>(y) * width_;
        // Only the row's runs are visited, so texels outside them cost nothing and leave the
        // target alone. Each run says whether it is opaque, which lets ComposeRow copy the solid
        // parts of a picture that is partly see-through.
        for (const TexelRun* run = texture.RunsBegin(sourceRow); run != texture.RunsEnd(sourceRow);
             ++run) {
            // Relies on runs being ordered from left to right: none after this one can reach the
            // columns drawn.
            if (run->begin >= endColumn) {
                break;
            }
            const int begin = std::max(run->begin, firstColumn);
            const int end = std::min(run->end, endColumn);
            if (begin >= end) {
                continue;
            }
            if (hidden.Empty()) {
                ComposeRow(target + (begin - shift), texels + begin, end - begin, run->opaque,
                           tint);
                continue;
            }
            hidden.ForVisible(begin - shift, end - shift, [&](int from, int to) {
                ComposeRow(target + from, texels + from + shift, to - from, run->opaque, tint);
            });
        }
    }
}

// Ages the kept pictures and ends the reuse of column filters. Clearing the pointer is enough to
// make a filter match nothing, and its vectors keep their memory for the next frame.
void SoftwareRasterizer::EndFrame() {
    scaled_.EndFrame();
    for (ColumnFilter& filter : columnFilters_) {
        filter.texture = nullptr;
    }
}

// To be called before a texture is destroyed or its texels change: both caches recognise textures
// by address and would go on drawing the old pixels.
void SoftwareRasterizer::Forget(const SoftwareTexture* texture) {
    scaled_.Forget(texture);
    for (ColumnFilter& filter : columnFilters_) {
        if (filter.texture == texture) {
            filter.texture = nullptr;
        }
    }
}

// The horizontal taps for this placement, found among a few slots or computed into the one used
// longest ago. The reference stays good only until a later call takes over the slot.
SoftwareRasterizer::ColumnFilter& SoftwareRasterizer::ColumnFilterFor(
    const Placement& at, const SoftwareTexture& texture, const SourceRect& source) {
    ++filterUses_;
    ColumnFilter* oldest = &columnFilters_[0];
    for (ColumnFilter& filter : columnFilters_) {
        // Everything the horizontal taps depend on. The vertical placement is left out on purpose:
        // strips of one quad drawn under different clips share the taps, and filtered rows are
        // known by their row in the texture, which does not move.
        if (filter.texture == &texture && filter.left == at.left && filter.width == at.width &&
            filter.originX == at.originX && filter.x0 == at.x0 && filter.x1 == at.x1 &&
            filter.sourceLeft == source.left && filter.sourceRight == source.right &&
            filter.flipX == at.flipX) {
            filter.lastUsed = filterUses_;
            return filter;
        }
        if (filter.lastUsed < oldest->lastUsed)
            oldest = &filter;
    }
    ColumnFilter& filter = *oldest;
    filter.texture = &texture;
    filter.left = at.left;
    filter.width = at.width;
    filter.originX = at.originX;
    filter.x0 = at.x0;
    filter.x1 = at.x1;
    filter.sourceLeft = source.left;
    filter.sourceRight = source.right;
    filter.flipX = at.flipX;
    filter.lastUsed = filterUses_;
    FilterTaps(filter.taps, at.originX, at.x0, at.x1, at.left, at.width, source.left, source.right,
               at.flipX);
    const size_t count = filter.taps.size();
    // The taps are split into plain arrays for FilterRow's loop; the structs remain for the
    // searches in FilterSourceRow.
    filter.firsts.resize(count);
    filter.seconds.resize(count);
    filter.weights.resize(count);
    for (size_t i = 0; i < count; ++i) {
        filter.firsts[i] = filter.taps[i].first;
        filter.seconds[i] = filter.taps[i].second;
        filter.weights[i] = filter.taps[i].weight;
    }
    // The rows filtered with the slot's former taps are worthless now; -1 matches no source row.
    filter.filtered[0].row = filter.filtered[1].row = -1;
    return filter;
}

// Filters one source row sideways into a slot of the filter, replacing what it held. Besides the
// pixels it records [from, to), the columns that can be anything but transparent, which
// DrawFiltered uses to leave out the rest.
void SoftwareRasterizer::FilterSourceRow(ColumnFilter& filter, int slot,
                                         const SoftwareTexture& texture, int row) {
    FilteredRow& filtered = filter.filtered[slot];
    const std::vector<FilterTap>& taps = filter.taps;
    const int count = static_cast<int>(taps.size());
    filtered.row = row;
    filtered.pixels.resize(static_cast<size_t>(count));
    filtered.from = filtered.to = 0;
    // No runs means a wholly transparent row; the empty range set above lets DrawFiltered pass
    // over it.
    if (texture.RunsBegin(row) == texture.RunsEnd(row)) {
        std::fill(filtered.pixels.begin(), filtered.pixels.end(), 0u);
        return;
    }
    // Only the target columns whose taps reach the row's runs.
    int from = 0, to = count;
    // The binary searches need taps in ascending order. Flipped taps descend, so a mirrored row is
    // filtered over its full width.
    if (!filter.flipX) {
        const int low = texture.RunsBegin(row)->begin;
        const int high = (texture.RunsEnd(row) - 1)->end;
        // With runs spanning texels [4, 9), the range starts at the tap (3, 4), whose second texel
        // touches the run, and ends after (8, 9), before the first tap that begins at 9.
        from = static_cast<int>(
            std::partition_point(taps.begin(), taps.end(),
                                 [low](const FilterTap& t) { return t.second < low; }) -
            taps.begin());
        to = static_cast<int>(
            std::partition_point(taps.begin() + from, taps.end(),
                                 [high](const FilterTap& t) { return t.first < high; }) -
            taps.begin());
    }
    // Outside [from, to) the row is transparent.
    std::fill(filtered.pixels.begin(), filtered.pixels.begin() + from, 0u);
    std::fill(filtered.pixels.begin() + to, filtered.pixels.end(), 0u);
    FilterRow(filtered.pixels.data() + from, texture.Row(row), filter.firsts.data() + from,
              filter.seconds.data() + from, filter.weights.data() + from, to - from);
    filtered.from = from;
    filtered.to = to;
}

// Bilinear filtering in two passes: source rows are filtered sideways as they are needed, then two
// neighbouring ones are mixed for each target row. Enlarged pictures use the same source rows for
// several target rows, so the two slots save most of the sideways work.
void SoftwareRasterizer::DrawFiltered(const Placement& at, const SoftwareTexture& texture,
                                      const SourceRect& source, const PixelTint& tint) {
    ColumnFilter& filter = ColumnFilterFor(at, texture, source);
    FilterTaps(rowTaps_, at.originY, at.y0, at.y1, at.top, at.height, source.top, source.bottom,
               at.flipY);
    gathered_.resize(filter.taps.size());
    FilteredRow* const filtered = filter.filtered;
    const auto find = [filtered](int row) {
        return filtered[0].row == row ? 0 : filtered[1].row == row ? 1 : -1;
    };
    // An opaque picture in white is filtered straight onto the target: nothing to blend.
    const bool direct = texture.Opaque() && tint.IsWhite();
    for (int y = at.y0; y < at.y1; ++y) {
        const HiddenSpans::Row hidden = HiddenRow(y);
        if (!hidden.Empty() && hidden.Hides(at.x0, at.x1)) {
            continue;
        }
        const FilterTap& tap = rowTaps_[y - at.y0];
        // Moving from source rows (4, 5) to (5, 6), row 5 is found in its slot and becomes the
        // upper one, and only row 6 is filtered, into the slot that held 4.
        int upper = find(tap.first), lower = find(tap.second);
        if (upper < 0) {
            // The slot the lower row is not in, as it is still needed for this target row.
            upper = lower == 0 ? 1 : 0;
            FilterSourceRow(filter, upper, texture, tap.first);
        }
        if (lower < 0) {
            lower = upper == 0 ? 1 : 0;
            FilterSourceRow(filter, lower, texture, tap.second);
        }
        const FilteredRow& a = filtered[upper];
        const FilteredRow& b = filtered[lower];
        // With weight 0 the lower row adds nothing, so it must not widen the columns either.
        const bool aEmpty = a.from >= a.to, bEmpty = b.from >= b.to || tap.weight == 0;
        if (aEmpty && bEmpty) {
            continue;
        }
        // The union of both ranges. Each row holds zeros outside its own range, so mixing them
        // there is correct.
        const int from = aEmpty ? b.from : bEmpty ? a.from : std::min(a.from, b.from);
        const int to = aEmpty ? b.to : bEmpty ? a.to : std::max(a.to, b.to);
        uint32_t* target = pixels_ + static_cast<size_t>(y) * width_ + at.x0;
        // Columns [begin, end) of the quad, counted from at.x0.
        const auto put = [&](int begin, int end) {
            const int count = end - begin;
            // Weight 0 leaves the upper row as it is, so the mixing pass is skipped.
            if (tap.weight == 0) {
                ComposeRow(target + begin, a.pixels.data() + begin, count, texture.Opaque(), tint);
            } else if (direct) {
                // Lerp's two weights add up to 256, so an alpha of 255 in both rows stays 255 and
                // the result can replace the target.
                LerpRow(target + begin, a.pixels.data() + begin, b.pixels.data() + begin,
                        tap.weight, count);
            } else {
                LerpRow(gathered_.data() + begin, a.pixels.data() + begin, b.pixels.data() + begin,
                        tap.weight, count);
                // gathered_ uses the same column numbers as the target, so the pieces between
                // hidden spans do not overlap in it. Filtering keeps an opaque picture opaque,
                // hence the texture's own flag.
                ComposeRow(target + begin, gathered_.data() + begin, count, texture.Opaque(), tint);
            }
        };
        if (hidden.Empty()) {
            put(from, to);
            continue;
        }
        hidden.ForVisible(at.x0 + from, at.x0 + to,
                          [&](int begin, int end) { put(begin - at.x0, end - at.x0); });
    }
}

// Solves, for each target row, which stretch of pixels lies inside the turned quad, then steps
// through the texture along it with the nearest texel and no filtering. Draw has ruled out zero
// sizes, by which the scales divide.
void SoftwareRasterizer::DrawRotated(const DrawQuad& quad, const SoftwareTexture* texture,
                                     const SourceRect& source, const PixelTint& tint) {
    const double radians = quad.rotationDegrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians), sine = std::sin(radians);
    const double halfWidth = std::abs(quad.width) / 2.0, halfHeight = std::abs(quad.height) / 2.0;
    const double extentX = std::abs(halfWidth * cosine) + std::abs(halfHeight * sine);
    const double extentY = std::abs(halfWidth * sine) + std::abs(halfHeight * cosine);
    const int y0 = std::max(FirstPixel(static_cast<float>(quad.centerY - extentY)), clip_.y0);
    const int y1 = std::min(FirstPixel(static_cast<float>(quad.centerY + extentY)), clip_.y1);
    const bool flipX = (quad.width < 0) != (quad.u1 < quad.u0);
    const bool flipY = (quad.height < 0) != (quad.v1 < quad.v0);
    const int sourceWidth = source.right - source.left;
    const int sourceHeight = source.bottom - source.top;
    const uint32_t plain = ToPixel(tint);
    const bool white = tint.IsWhite();

    // The interval of dx where offset + dx * slope lies within [-limit, limit].
    const auto inside = [](double offset, double slope, double limit, double& low, double& high) {
        // The row runs along this pair of edges, so either all of it is inside or none. At 90
        // degrees, for instance, the cosine comes out near 6e-17, not 0, and dividing by it would
        // be useless.
        if (std::abs(slope) < 1e-9) {
            if (std::abs(offset) > limit) {
                high = low - 1;  // empty
            }
            return;
        }
        // With offset 4, slope 0.5 and limit 10 this gives dx from -28 to 12. A negative slope
        // yields the ends in reverse order, hence the swap.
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
        // Starts a little wider than the quad can reach, so that an axis skipped for its slope
        // still leaves finite bounds. The two calls then narrow the same interval, one for each
        // pair of edges.
        double low = -extentX - 1, high = extentX + 1;
        inside(dy * sine, cosine, halfWidth, low, high);    // local x = dx cos + dy sin
        inside(dy * cosine, -sine, halfHeight, low, high);  // local y = -dx sin + dy cos
        if (low > high) {
            continue;
        }
        // Stepped from the row's first pixel, drawn from its first in the clip.
        const int origin = FirstPixel(static_cast<float>(quad.centerX + low));
        const int x0 = std::max(origin, clip_.x0);
        const int x1 = std::min(FirstPixel(static_cast<float>(quad.centerX + high)), clip_.x1);
        uint32_t* target = pixels_ + static_cast<size_t>(y) * width_;
        // Texel coordinates in 16.16 fixed point, stepped along the row; the span above keeps
        // them inside the source rectangle but for rounding, which the clamps take.
        constexpr double ONE = 65536;
        const double startX = origin + 0.5 - quad.centerX;
        // 32 texels across a quad 64 pixels wide are half a texel a pixel, or 32768.
        const double scaleU = sourceWidth / (2 * halfWidth) * ONE;
        const double scaleV = sourceHeight / (2 * halfHeight) * ONE;
        auto u = static_cast<int64_t>((startX * cosine + dy * sine + halfWidth) * scaleU);
        auto v = static_cast<int64_t>((-startX * sine + dy * cosine + halfHeight) * scaleV);
        const auto du = static_cast<int64_t>(cosine * scaleU);
        const auto dv = static_cast<int64_t>(-sine * scaleV);
        // x0 is never left of the origin; when the row lies wholly outside the clip, x0 reaches x1
        // and the loops below do not run.
        u += du * (x0 - origin);
        v += dv * (x0 - origin);
        if (texture == nullptr) {
            for (int x = x0; x < x1; ++x) {
                target[x] = Over(plain, target[x]);
            }
            continue;
        }
        const int64_t lastU = static_cast<int64_t>(sourceWidth - 1) << 16;
        const int64_t lastV = static_cast<int64_t>(sourceHeight - 1) << 16;
        // Texel (s, t) of the source rectangle, mirrored where the quad is, is first[t * down +
        // s * across]: no choice left for each pixel but whether to tint.
        const uint32_t* const first = texture->Row(flipY ? source.bottom - 1 : source.top) +
                                      (flipX ? source.right - 1 : source.left);
        // A mirrored axis starts at its last texel and steps backwards. The row stride is the
        // whole texture's width, even when the source is only a part of it.
        const ptrdiff_t down = flipY ? -ptrdiff_t{texture->Width()} : ptrdiff_t{texture->Width()};
        const ptrdiff_t across = flipX ? -1 : 1;
        const auto fetch = [&](int64_t atU, int64_t atV) {
            // Clamped before shifting, so a position just below 0 gives texel 0 and not -1.
            const auto texelS = static_cast<ptrdiff_t>(std::clamp<int64_t>(atU, 0, lastU) >> 16);
            const auto texelT = static_cast<ptrdiff_t>(std::clamp<int64_t>(atV, 0, lastV) >> 16);
            return first[texelT * down + texelS * across];
        };
        if (white) {
            for (int x = x0; x < x1; ++x, u += du, v += dv) {
                const uint32_t texel = fetch(u, v);
                // A texel with alpha 0 would leave the target as it was, so the blend and the
                // write are skipped.
                if ((texel >> 24) != 0) {
                    target[x] = Over(texel, target[x]);
                }
            }
        } else {
            for (int x = x0; x < x1; ++x, u += du, v += dv) {
                const uint32_t texel = fetch(u, v);
                if ((texel >> 24) != 0) {
                    target[x] = Over(Tinted(texel, tint), target[x]);
                }
            }
        }
    }
}

}  // namespace engine
