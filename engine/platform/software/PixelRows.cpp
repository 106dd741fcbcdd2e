#include "engine/platform/software/PixelRows.h"

#include <cstring>

namespace engine {
namespace {

// On x86-64 the row loops are built twice, and AVX2 (eight pixels a multiply) is picked where
// the processor has it: the baseline SSE2 has no 32-bit lane multiply.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define ROW_KERNEL __attribute__((target_clones("avx2", "default")))
#else
#define ROW_KERNEL
#endif

// Copied in pieces of a fixed size, which the compiler turns into plain vector moves: the C
// library copies a row of a few kilobytes with `rep movsb`, which some processors run twenty
// times slower when the two rows lie a few bytes apart modulo 4096, as a frame's rows and a
// picture's often do.
ROW_KERNEL
void CopyRow(uint32_t* __restrict target, const uint32_t* __restrict source, int count) {
    constexpr int PIECE = 64;  // pixels
    int i = 0;
    for (; i + PIECE <= count; i += PIECE) {
        std::memcpy(target + i, source + i, PIECE * 4);
    }
    std::memcpy(target + i, source + i, static_cast<size_t>(count - i) * 4);
}

ROW_KERNEL
void BlendRow(uint32_t* __restrict target, const uint32_t* __restrict source, int count) {
    for (int i = 0; i < count; ++i) {
        // Half transparent red 0x80800000 over blue 0xff0000ff keeps 127/255 of the blue and gives
        // 0xff80007f.
        target[i] = Over(source[i], target[i]);
    }
}

ROW_KERNEL
void FadeBlendRow(uint32_t* __restrict target, const uint32_t* __restrict source, int count,
                  uint32_t alpha) {
    for (int i = 0; i < count; ++i) {
        target[i] = Over(ScalePixel(source[i], alpha), target[i]);
    }
}

// An opaque source faded: its alpha is the fade's, so what shows of the target is the same
// share everywhere, and no pixel's alpha has to be read.
ROW_KERNEL
void FadeOpaqueRow(uint32_t* __restrict target, const uint32_t* __restrict source, int count,
                   uint32_t alpha) {
    const uint32_t keep = 255 - alpha;
    for (int i = 0; i < count; ++i) {
        target[i] = ScalePixel(source[i], alpha) + ScalePixel(target[i], keep);
    }
}

ROW_KERNEL
void TintCopyRow(uint32_t* __restrict target, const uint32_t* __restrict source, int count,
                 PixelTint tint) {
    for (int i = 0; i < count; ++i) {
        target[i] = Tinted(source[i], tint);
    }
}

ROW_KERNEL
void TintBlendRow(uint32_t* __restrict target, const uint32_t* __restrict source, int count,
                  PixelTint tint) {
    for (int i = 0; i < count; ++i) {
        target[i] = Over(Tinted(source[i], tint), target[i]);
    }
}

}  // namespace

void ComposeRow(uint32_t* target, const uint32_t* source, int count, bool opaque,
                const PixelTint& tint) {
    if (count <= 0) {
        return;
    }
    if (tint.IsWhite()) {
        if (opaque) {
            CopyRow(target, source, count);
        } else {
            BlendRow(target, source, count);
        }
    } else if (opaque && tint.a == 255) {
        TintCopyRow(target, source, count, tint);
    } else if (tint.IsFade()) {
        if (opaque) {
            FadeOpaqueRow(target, source, count, tint.a);
        } else {
            FadeBlendRow(target, source, count, tint.a);
        }
    } else {
        TintBlendRow(target, source, count, tint);
    }
}

ROW_KERNEL
void FadeOverRow(uint32_t* __restrict target, const uint32_t* __restrict below,
                 const uint32_t* __restrict source, int count, uint32_t alpha, bool opaque) {
    if (opaque) {
        const uint32_t keep = 255 - alpha;
        for (int i = 0; i < count; ++i) {
            target[i] = ScalePixel(source[i], alpha) + ScalePixel(below[i], keep);
        }
        return;
    }
    for (int i = 0; i < count; ++i) {
        target[i] = Over(ScalePixel(source[i], alpha), below[i]);
    }
}

ROW_KERNEL
void LerpRow(uint32_t* __restrict out, const uint32_t* __restrict a, const uint32_t* __restrict b,
             const uint32_t* __restrict weights, int count) {
    for (int i = 0; i < count; ++i) {
        // A weight of 0 returns a exactly; a channel going from 0 to 200 at weight 64 becomes 200
        // * 64 / 256 = 50.
        out[i] = Lerp(a[i], b[i], weights[i]);
    }
}

ROW_KERNEL
void LerpRow(uint32_t* __restrict out, const uint32_t* __restrict a, const uint32_t* __restrict b,
             uint32_t weight, int count) {
    for (int i = 0; i < count; ++i) {
        out[i] = Lerp(a[i], b[i], weight);
    }
}

ROW_KERNEL
void FilterRow(uint32_t* __restrict out, const uint32_t* __restrict texels,
               const int* __restrict firsts, const int* __restrict seconds,
               const uint32_t* __restrict weights, int count) {
    for (int i = 0; i < count; ++i) {
        // The index arrays are not checked here: each entry must lie inside the texels row.
        out[i] = Lerp(texels[firsts[i]], texels[seconds[i]], weights[i]);
    }
}

ROW_KERNEL
void BlendColorRow(uint32_t* __restrict target, uint32_t color, int count) {
    const uint32_t keep = 255 - (color >> 24);
    for (int i = 0; i < count; ++i) {
        // No colour channel may exceed the alpha, or the sum would carry into the neighbouring
        // channel.
        target[i] = color + ScalePixel(target[i], keep);
    }
}

}  // namespace engine
