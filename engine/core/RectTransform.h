#pragma once

#include "engine/core/Types.h"

namespace eng {

class Object;

/// An axis-aligned rectangle in canvas units, y pointing up (as authored layouts are).
struct Rect {
    Vec2 min{0, 0};
    Vec2 size{0, 0};

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    bool operator==(const Rect&) const = default;
};

/// Placement of an object inside its parent's rectangle: anchors (fractions of the parent),
/// a pivot (fraction of the own rectangle), the anchored position (pivot relative to the anchors)
/// and the size delta (own size minus the anchors' span). Every setter marks the frame dirty so
/// that an unchanged screen is not redrawn.
class RectTransform {
  public:
    RectTransform() = default;
    /// A copy keeps the placement, not the owner (an object's own transform knows its object).
    RectTransform(const RectTransform& other) { *this = other; }
    RectTransform& operator=(const RectTransform& other);
    /// The object whose placement this is; its layout is redone when the placement changes.
    void setOwner(Object* owner) { owner_ = owner; }

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 localScale() const { return localScale_; }
    /// Degrees about the axis pointing into the screen (positive is counter-clockwise).
    float rotation() const { return rotation_; }

    void setAnchorMin(Vec2 v);
    void setAnchorMax(Vec2 v);
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 v);
    void setAnchoredPosition(Vec2 v);
    void setSizeDelta(Vec2 v);
    void setLocalScale(Vec2 v);
    void setRotation(float degrees);

    /// Edge offsets: lower-left corner relative to the lower-left anchor, and upper-right
    /// corner relative to the upper-right anchor.
    Vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vec2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vec2(1, 1) - pivot_); }
    /// Moves the lower-left corner, keeping the upper-right one.
    void setOffsetMin(Vec2 v);
    /// Moves the upper-right corner, keeping the lower-left one.
    void setOffsetMax(Vec2 v);

    /// The rectangle inside a parent rectangle. All anchor arithmetic of the engine lives here.
    Rect computeRect(const Rect& parent) const;

    /// Where the pivot lands inside the parent rectangle.
    Vec2 pivotPosition(const Rect& parent) const;

    /// Results of the last layout pass: the rectangle in canvas units (y up), and the scale and
    /// rotation accumulated from the ancestors.
    const Rect& worldRect() const { return worldRect_; }
    Vec2 worldScale() const { return worldScale_; }
    float worldRotation() const { return worldRotation_; }
    void setWorld(const Rect& r, Vec2 scale, float rotation) {
        worldRect_ = r;
        worldScale_ = scale;
        worldRotation_ = rotation;
    }

  private:
    template <class T>
    void assign(T& field, const T& value);

    Object* owner_ = nullptr;
    Rect worldRect_;
    Vec2 worldScale_{1, 1};
    float worldRotation_ = 0;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};
    Vec2 localScale_{1, 1};
    float rotation_ = 0;
};

}  // namespace eng
