#pragma once

#include <atomic>

namespace eng {

/// Whether anything visible changed since the last drawn frame. Setters of rectangles, widgets,
/// activity and the tree mark it; the renderer clears it after drawing, and skips frames in which
/// nothing marked it (a phone's battery is the player's). Atomic because scenes are built, and
/// so marked, on the loading thread too.
class FrameDirty {
  public:
    static void mark() { dirty_.store(true, std::memory_order_relaxed); }
    static bool isDirty() { return dirty_.load(std::memory_order_relaxed); }
    static void clear() { dirty_.store(false, std::memory_order_relaxed); }

  private:
    static inline std::atomic<bool> dirty_{true};
};

}  // namespace eng
