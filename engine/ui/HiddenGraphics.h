#pragma once

#include <cstddef>
#include <vector>

namespace eng {

/// Which pictures of a frame are wholly painted over by opaque pictures and fills drawn after
/// them, so that they need not be drawn: an app's background fill under its bar and its
/// content, a panel under the screen that opened over it. Every graphic is added in drawing
/// order with the pixels it may touch and, when it is opaque, the pixels it certainly paints;
/// `hidden(i)` then says whether the i-th one is covered by those drawn after it. Rectangles in
/// whole screen pixels, x and y from the top left.
class HiddenGraphics {
  public:
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // from (x0, y0) inclusive to (x1, y1) exclusive
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        long long area() const { return empty() ? 0 : 1ll * (x1 - x0) * (y1 - y0); }
    };

    void clear() {
        graphics_.clear();
        hidden_.clear();
    }
    /// The next graphic: `touched` the pixels it may change (empty: it is never hidden, as a
    /// text whose letters may reach past its box), `paints` the pixels it surely paints opaque
    /// (empty unless it is opaque).
    void add(Box touched, Box paints) { graphics_.push_back({touched, paints}); }
    /// Works out which graphics are hidden; call once all were added.
    void solve();
    bool hidden(size_t index) const { return index < hidden_.size() && hidden_[index]; }

  private:
    struct Graphic {
        Box touched, paints;
    };
    std::vector<Graphic> graphics_;
    std::vector<bool> hidden_;
};

}  // namespace eng
