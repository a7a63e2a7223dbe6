#include "engine/ui/HiddenGraphics.h"

#include <algorithm>

namespace eng {

namespace {

// Only large opaque pictures hide anything worth skipping; a few of them are enough (a screen
// has its background, a bar, a panel or two), and they keep the work of a frame small.
constexpr long long kLeastCoverArea = 64 * 64;
constexpr size_t kMostCovers = 12;
// A box cut into more pieces than this by the covers counts as seen.
constexpr size_t kMostPieces = 32;

// What of `pieces` lies outside `cover`.
void subtract(std::vector<HiddenGraphics::Box>& pieces, const HiddenGraphics::Box& cover,
              std::vector<HiddenGraphics::Box>& out) {
    out.clear();
    for (const HiddenGraphics::Box& p : pieces) {
        if (cover.x1 <= p.x0 || cover.x0 >= p.x1 || cover.y1 <= p.y0 || cover.y0 >= p.y1) {
            out.push_back(p);
            continue;
        }
        // The bands above and below the cover, then the parts left and right of it.
        if (p.y0 < cover.y0) out.push_back({p.x0, p.y0, p.x1, cover.y0});
        if (cover.y1 < p.y1) out.push_back({p.x0, cover.y1, p.x1, p.y1});
        const int y0 = std::max(p.y0, cover.y0), y1 = std::min(p.y1, cover.y1);
        if (p.x0 < cover.x0) out.push_back({p.x0, y0, cover.x0, y1});
        if (cover.x1 < p.x1) out.push_back({cover.x1, y0, p.x1, y1});
    }
    pieces.swap(out);
}

}  // namespace

void HiddenGraphics::solve() {
    hidden_.assign(graphics_.size(), false);
    std::vector<Box> covers, pieces, scratch;
    // From the last drawn to the first: each graphic meets the covers drawn after it.
    for (size_t i = graphics_.size(); i-- > 0;) {
        const Graphic& g = graphics_[i];
        if (!g.touched.empty() && !covers.empty()) {
            pieces.assign(1, g.touched);
            for (const Box& c : covers) {
                subtract(pieces, c, scratch);
                if (pieces.empty() || pieces.size() > kMostPieces) break;
            }
            hidden_[i] = pieces.empty();
        }
        if (g.paints.area() >= kLeastCoverArea && !hidden_[i]) {
            if (covers.size() < kMostCovers) {
                covers.push_back(g.paints);
            } else {
                // The smallest cover gives way to a larger one.
                auto smallest = std::min_element(
                    covers.begin(), covers.end(),
                    [](const Box& a, const Box& b) { return a.area() < b.area(); });
                if (smallest->area() < g.paints.area()) *smallest = g.paints;
            }
        }
    }
}

}  // namespace eng
