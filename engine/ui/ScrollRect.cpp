#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/FrameDirty.h"
#include "engine/core/Object.h"

namespace eng {

void ScrollRect::setVerticalPosition(float p) {
    p = std::clamp(p, 0.0f, 1.0f);
    if (p == position_) return;
    position_ = p;
    markLayoutChanged();
}

void ScrollRect::layoutChildren(Object&, const Rect& selfLocal) {
    if (!content_ || !content_->activeSelf()) return;
    // The content sizes itself first, so that the position uses this frame's height.
    for (auto& c : content_->components())
        if (auto* lc = dynamic_cast<LayoutController*>(c.get()))
            lc->layoutSelf(*content_, selfLocal);
    RectTransform& rt = content_->rect();
    rt.setAnchors(Vec2(0, 1), Vec2(1, 1));
    rt.setPivot(Vec2(0.5f, 1));
    const float h = rt.computeRect(selfLocal).size.y;
    overflow_ = std::max(0.0f, h - selfLocal.size.y);
    rt.setAnchoredPosition(Vec2(rt.anchoredPosition().x, overflow_ * (1 - position_)));
    showMoreBelow();
}

void ScrollRect::showMoreBelow() {
    // Half a unit of content still hidden counts as nothing: the bottom has been reached.
    if (moreBelow_) moreBelow_->setActive(overflow_ * position_ > 0.5f);
}

void ScrollRect::onDrag(const PointerEvent& e) {
    if (overflow_ <= 0) return;
    // Dragging up shows what lies further down.
    setVerticalPosition(position_ - e.delta.y / overflow_);
}

void ScrollRect::onScroll(const PointerEvent&, float steps) {
    if (overflow_ <= 0) return;
    setVerticalPosition(position_ - steps * kWheelStep / overflow_);
}

void ScrollRect::remapReferences(const CloneMap& map) {
    content_ = map.remap(content_);
    moreBelow_ = map.remap(moreBelow_);
}

void Slider::setValue(float v) {
    value_ = std::clamp(v, 0.0f, 1.0f);
    if (fill_) fill_->rect().setAnchorMax(Vec2(value_, fill_->rect().anchorMax().y));
    markLayoutChanged();
}

void Slider::remapReferences(const CloneMap& map) {
    fill_ = map.remap(fill_);
}

}  // namespace eng
