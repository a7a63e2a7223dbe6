#pragma once

namespace eng {

/// Whether anything visible changed since the last drawn frame. Setters of rectangles, widgets,
/// activity and the tree mark it; the renderer clears it after drawing, and skips frames in which
/// nothing marked it (a phone's battery is the player's).
class FrameDirty {
  public:
    static void mark() { dirty_ = true; }
    static bool isDirty() { return dirty_; }
    static void clear() { dirty_ = false; }

  private:
    static inline bool dirty_ = true;
};

}  // namespace eng
