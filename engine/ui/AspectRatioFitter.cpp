/*
 * Sizes an object from its parent's rectangle and a ratio; a changed setting only marks the
 * layout, and layoutSelf does the work.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/core/FrameDirty.h"
#include "engine/core/Object.h"

namespace eng {

void AspectRatioFitter::setAspectRatio(float ratio) {
    if (ratio <= 0 || ratio == aspect_) return;
    aspect_ = ratio;
    markLayoutChanged();
}

void AspectRatioFitter::setMode(Mode mode) {
    if (mode == mode_) return;
    mode_ = mode;
    markLayoutChanged();
}

void AspectRatioFitter::layoutSelf(Object& self, const Rect& parent) {
    if (parent.size.x <= 0 || parent.size.y <= 0) return;
    const float parentAspect = parent.size.x / parent.size.y;
    // For ratio 0.75 in a 1080 x 1920 parent (0.5625), enveloping matches the height and gives
    // 1440 x 1920, while fitting matches the width and gives 1080 x 1440.
    const bool matchHeight =
        mode_ == Mode::EnvelopeParent ? aspect_ >= parentAspect : aspect_ < parentAspect;
    // Matching the parent's height, the width follows the ratio; otherwise the other way round.
    const Vec2 size = matchHeight ? Vec2(parent.size.y * aspect_, parent.size.y)
                                  : Vec2(parent.size.x, parent.size.x / aspect_);
    RectTransform& rt = self.rect();
    // With both anchors on one point, the size delta is the full size.
    rt.setAnchors(Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f));
    rt.setAnchoredPosition(Vec2(0, 0));
    rt.setSizeDelta(size);
}

}  // namespace eng
