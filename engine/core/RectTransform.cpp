/*
 * Stores an object's placement within its parent and derives rectangles from it. The setters share
 * one helper that writes a changed value, marks the frame dirty and asks the owner for a new
 * layout. The offset setters turn a moved corner into size and position, while the final two
 * calculations only read.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/FrameDirty.h"
#include "engine/core/Object.h"

namespace eng {

template <class T>
void RectTransform::assign(T& field, const T& value) {
    // Writing an unchanged value stops here, so it costs neither a redraw nor a layout pass.
    if (field == value) return;
    field = value;
    FrameDirty::mark();
    if (owner_) owner_->markLayoutDirty();
}

// Takes over the last layout results too, but the target stays bound to its own owner.
RectTransform& RectTransform::operator=(const RectTransform& other) {
    if (this == &other) return *this;
    Object* owner = owner_;
    worldRect_ = other.worldRect_;
    worldScale_ = other.worldScale_;
    worldRotation_ = other.worldRotation_;
    anchorMin_ = other.anchorMin_;
    anchorMax_ = other.anchorMax_;
    pivot_ = other.pivot_;
    anchoredPosition_ = other.anchoredPosition_;
    sizeDelta_ = other.sizeDelta_;
    localScale_ = other.localScale_;
    rotation_ = other.rotation_;
    owner_ = owner;
    FrameDirty::mark();
    if (owner_) owner_->markLayoutDirty();
    return *this;
}

void RectTransform::setAnchorMin(Vec2 v) {
    assign(anchorMin_, v);
}
void RectTransform::setAnchorMax(Vec2 v) {
    assign(anchorMax_, v);
}
void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    assign(anchorMin_, min);
    assign(anchorMax_, max);
}
void RectTransform::setPivot(Vec2 v) {
    assign(pivot_, v);
}
void RectTransform::setAnchoredPosition(Vec2 v) {
    assign(anchoredPosition_, v);
}
void RectTransform::setSizeDelta(Vec2 v) {
    assign(sizeDelta_, v);
}
void RectTransform::setLocalScale(Vec2 v) {
    assign(localScale_, v);
}
void RectTransform::setRotation(float degrees) {
    assign(rotation_, degrees);
}

void RectTransform::setOffsetMin(Vec2 v) {
    // Read before the size changes, since the upper edge derives from it. With pivot 0.5, size
    // delta 100 and position 0, moving the lower edge from -50 to -30 gives size 80 and position
    // 10, so the upper edge stays at 50.
    const Vec2 keepMax = offsetMax();
    const Vec2 size = keepMax - v;
    assign(sizeDelta_, size);
    assign(anchoredPosition_, v + size * pivot_);
}

void RectTransform::setOffsetMax(Vec2 v) {
    const Vec2 keepMin = offsetMin();
    const Vec2 size = v - keepMin;
    assign(sizeDelta_, size);
    assign(anchoredPosition_, keepMin + size * pivot_);
}

Rect RectTransform::computeRect(const Rect& parent) const {
    const Vec2 lowAnchor = parent.min + anchorMin_ * parent.size;
    const Vec2 highAnchor = parent.min + anchorMax_ * parent.size;
    const Vec2 size = (highAnchor - lowAnchor) + sizeDelta_;
    // With anchors and pivot at 0.5, a parent from 0 to 200, size delta 100 and position 10, the
    // pivot lands at 110 and the rectangle spans 60 to 160.
    const Vec2 pivotPos = lowAnchor + (highAnchor - lowAnchor) * pivot_ + anchoredPosition_;
    return Rect{pivotPos - size * pivot_, size};
}

Vec2 RectTransform::pivotPosition(const Rect& parent) const {
    const Vec2 lowAnchor = parent.min + anchorMin_ * parent.size;
    const Vec2 highAnchor = parent.min + anchorMax_ * parent.size;
    return lowAnchor + (highAnchor - lowAnchor) * pivot_ + anchoredPosition_;
}

}  // namespace eng
