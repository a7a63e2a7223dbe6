#pragma once

namespace eng {

/// Makes freed pixel memory go back to the system at once. A game holds a few large blocks (a
/// decoded picture is megabytes) that come and go as screens open and close; the C library's
/// defaults keep such blocks in per-thread pools and raise the size above which memory is
/// mapped directly each time one is freed, so that a process's resident memory only grows.
/// Called once at start, before any picture is decoded.
void tuneAllocatorForLargeBlocks();

}  // namespace eng
