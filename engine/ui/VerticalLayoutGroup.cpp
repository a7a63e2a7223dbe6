#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/FrameDirty.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {
void selfLayout(Object& child, const Rect& parentLocal) {
    for (auto& c : child.components())
        if (auto* lc = dynamic_cast<LayoutController*>(c.get())) lc->layoutSelf(child, parentLocal);
}
}  // namespace

void VerticalLayoutGroup::setPadding(float left, float right, float top, float bottom) {
    left_ = left;
    right_ = right;
    top_ = top;
    bottom_ = bottom;
    markLayoutChanged();
}

void VerticalLayoutGroup::setSpacing(float spacing) {
    spacing_ = spacing;
    markLayoutChanged();
}

void VerticalLayoutGroup::rebuild() {
    markLayoutChanged();
}

void VerticalLayoutGroup::layoutSelf(Object& self, const Rect& parentLocal) {
    const Rect own = self.rect().computeRect(parentLocal);
    // Children are measured in the rectangle they are placed in: the group's own width (they
    // keep their own horizontal anchors and size, so the side padding does not move them).
    const Rect inner{{own.min.x, 0}, {own.size.x, 0}};
    float height = top_ + bottom_;
    int count = 0;
    for (size_t i = 0; i < self.childCount(); ++i) {
        Object& c = *self.child(i);
        if (!c.activeSelf()) continue;
        selfLayout(c, inner);
        height += c.rect().computeRect(inner).size.y;
        ++count;
    }
    if (count > 1) height += spacing_ * (count - 1);
    contentHeight_ = height;
    if (fitHeight_) {
        RectTransform& rt = self.rect();
        // Height fits the content; with stretched vertical anchors the delta absorbs the span.
        const float span = (rt.anchorMax().y - rt.anchorMin().y) * parentLocal.size.y;
        rt.setSizeDelta(Vec2(rt.sizeDelta().x, height - span));
    }
}

void VerticalLayoutGroup::layoutChildren(Object& self, const Rect& selfLocal) {
    float cursor = top_;
    const Rect inner{{selfLocal.min.x, selfLocal.min.y}, {selfLocal.size.x, selfLocal.size.y}};
    bool first = true;
    for (size_t i = 0; i < self.childCount(); ++i) {
        Object& c = *self.child(i);
        if (!c.activeSelf()) continue;
        if (!first) cursor += spacing_;
        first = false;
        RectTransform& rt = c.rect();
        const float h = rt.computeRect(inner).size.y;
        rt.setAnchorMin(Vec2(rt.anchorMin().x, 1));
        rt.setAnchorMax(Vec2(rt.anchorMax().x, 1));
        // Children are placed relative to the group's top edge.
        rt.setAnchoredPosition(Vec2(rt.anchoredPosition().x, -(cursor + h * (1 - rt.pivot().y))));
        cursor += h;
    }
}

void ContentSizeFitter::setPadding(float left, float right, float top, float bottom) {
    left_ = left;
    right_ = right;
    top_ = top;
    bottom_ = bottom;
    markLayoutChanged();
}

void ContentSizeFitter::layoutSelf(Object& self, const Rect& parentLocal) {
    RectTransform& rt = self.rect();
    // A fitted width may use the parent's; a kept width is the object's own, which its text
    // wraps at.
    const float own = fitWidth_ ? parentLocal.size.x : rt.computeRect(parentLocal).size.x;
    const float available = own > 0 ? own : maxWidth_;
    const float maxW = maxWidth_ > 0 ? std::min(maxWidth_, available) : available;
    Vec2 content{0, 0};
    bool found = false;
    // A text of its own comes first: a paragraph that grows with what it holds.
    if (auto* own = self.getComponent<Text>()) {
        content = own->preferredSize(maxW - left_ - right_);
        found = true;
    }
    for (size_t i = 0; i < self.childCount() && !found; ++i) {
        Object& c = *self.child(i);
        if (!c.activeSelf()) continue;
        if (auto* t = c.getComponent<Text>()) {
            content = t->preferredSize(maxW - left_ - right_);
            found = true;
        } else if (auto* img = c.getComponent<Image>(); img && img->sprite()) {
            // A picture keeps its aspect inside the widest bubble.
            const float w = maxW - left_ - right_;
            const float aspect =
                static_cast<float>(img->sprite()->height()) / std::max(1, img->sprite()->width());
            content = Vec2(w, w * aspect);
            found = true;
        }
    }
    if (!found) return;
    float w = content.x + left_ + right_;
    w = std::max(w, minWidth_);
    const float h = content.y + top_ + bottom_;
    const Vec2 span = (rt.anchorMax() - rt.anchorMin()) * parentLocal.size;
    rt.setSizeDelta(Vec2(fitWidth_ ? w - span.x : rt.sizeDelta().x, h - span.y));
}

}  // namespace eng
