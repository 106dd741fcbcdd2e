#include "app/MemoryReturn.h"

#include <cstdlib>  // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace hexaflip {

void ReturnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
    // glibc's own starting values, now kept: a block of a few rows of a picture or more, and
    // as much free memory at the top of the heap. Static constructors may have moved them.
    constexpr int LARGE_BLOCK = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    mallopt(M_TRIM_THRESHOLD, LARGE_BLOCK);
    // The drawing's helper threads and the music's worker allocate little and seldom (scratch
    // kept from frame to frame, a tune now and then): one heap for all of them keeps no
    // half-used heap per thread.
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace hexaflip
