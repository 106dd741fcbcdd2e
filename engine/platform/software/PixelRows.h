#pragma once

// The software rasterizer's pixel arithmetic: premultiplied 0xAARRGGBB, integers only. The row
// functions are plain loops over contiguous pixels, written for the vectoriser.

#include <cstdint>

namespace engine {

// A quad's tint: colour multipliers 0..255 for red, green and blue, and its alpha 0..255. A
// texel is coloured first, then faded, so that a picture kept in a tint's colour is drawn in
// any fade of it exactly as the texel tinted directly.
struct PixelTint {
    uint32_t r = 255, g = 255, b = 255, a = 255;
    bool IsWhite() const { return IsFade() && a == 255; }
    // White made see-through: every channel scaled alike.
    bool IsFade() const { return r == 255 && g == 255 && b == 255; }
    // The colour alone, opaque.
    PixelTint Colour() const { return {r, g, b, 255}; }
};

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

// A premultiplied pixel in the tint: its colour channels times the tint's colour, then every
// channel times the tint's alpha.
inline uint32_t Tinted(uint32_t pixel, const PixelTint& tint) {
    const uint32_t coloured =
        (pixel & 0xff000000u) | Div255(((pixel >> 16) & 0xff) * tint.r) << 16 |
        Div255(((pixel >> 8) & 0xff) * tint.g) << 8 | Div255((pixel & 0xff) * tint.b);
    return ScalePixel(coloured, tint.a);
}

// a towards b by weight / 256 (weight 0..255), every channel.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t weight) {
    const uint32_t keep = 256 - weight;
    const uint32_t rb =
        (((a & 0x00ff00ffu) * keep + (b & 0x00ff00ffu) * weight) >> 8) & 0x00ff00ffu;
    const uint32_t ag =
        (((a >> 8) & 0x00ff00ffu) * keep + ((b >> 8) & 0x00ff00ffu) * weight) & 0xff00ff00u;
    return rb | ag;
}

// Puts `count` pixels onto the target: copied when they are `opaque` and the tint is white,
// tinted and blended otherwise.
void ComposeRow(uint32_t* target, const uint32_t* source, int count, bool opaque,
                const PixelTint& tint);
// `source` faded to `alpha` over `below` into `target`: the pixels of copying `below` to
// `target` and composing the faded source over them, in one pass.
void FadeOverRow(uint32_t* target, const uint32_t* below, const uint32_t* source, int count,
                 uint32_t alpha, bool opaque);
// out[i] = Lerp(a[i], b[i], weights[i]) and out[i] = Lerp(a[i], b[i], weight): the two halves of
// bilinear filtering, along a row and between rows.
void LerpRow(uint32_t* out, const uint32_t* a, const uint32_t* b, const uint32_t* weights,
             int count);
void LerpRow(uint32_t* out, const uint32_t* a, const uint32_t* b, uint32_t weight, int count);
// out[i] = Lerp(texels[firsts[i]], texels[seconds[i]], weights[i]): a source row filtered.
void FilterRow(uint32_t* out, const uint32_t* texels, const int* firsts, const int* seconds,
               const uint32_t* weights, int count);
// A plain colour, premultiplied, over `count` pixels.
void BlendColorRow(uint32_t* target, uint32_t color, int count);

}  // namespace engine
