/*
 * Hands out uninitialised pixel memory, aligned to 2 MiB on Linux when the request is at least
 * that large and from malloc otherwise; either kind is given back with free, and failure throws
 * bad_alloc.
 */
#include "engine/platform/software/PixelBuffer.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine {

#if defined(__linux__)
namespace {

constexpr size_t BIG_PAGE = size_t{2} << 20;  // on x86-64 and arm64

}  // namespace
#endif

void FreePixels::operator()(uint32_t* pixels) const {
    std::free(pixels);
}

PixelBuffer AllocatePixels(size_t count) {
    // malloc(0) may return null, which would read as a failure below.
    const size_t bytes = std::max<size_t>(count, 1) * sizeof(uint32_t);
    void* memory = nullptr;
#if defined(__linux__)
    if (bytes >= BIG_PAGE) {
        // aligned_alloc takes a multiple of the alignment: 3 MiB becomes 4 MiB.
        const size_t rounded = (bytes + BIG_PAGE - 1) / BIG_PAGE * BIG_PAGE;
        memory = std::aligned_alloc(BIG_PAGE, rounded);
        if (memory != nullptr) {
            madvise(memory, rounded, MADV_HUGEPAGE);  // only a hint: small pages still work
        }
    }
#endif
    if (memory == nullptr) {
        memory = std::malloc(bytes);
    }
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    return PixelBuffer(static_cast<uint32_t*>(memory));
}

}  // namespace engine
