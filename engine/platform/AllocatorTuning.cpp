#include "engine/platform/AllocatorTuning.h"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

void tuneAllocatorForLargeBlocks() {
#if defined(__GLIBC__)
    // Blocks of 256 KB and more (pictures, texts drawn, textures of a software renderer) are
    // mapped on their own and unmapped when freed; a fixed threshold stops the library from
    // raising it. One pool for every thread: what the background decoders free is reused by
    // the main thread.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace eng
