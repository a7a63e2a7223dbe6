#pragma once

#include "engine/core/RectTransform.h"

namespace eng {

class Object;

/// A component that sizes its own object or places its children during the layout pass (layout
/// groups, size fitters). The pass calls `layoutSelf` before the object's rectangle is computed
/// and `layoutChildren` before its children's.
///
/// The pass skips objects where nothing changed: a setter of anything these read (a ratio, a
/// spacing) must call Component::markLayoutChanged(), not only mark the frame. What they read of
/// their descendants (a child's text, its rect) is marked by those.
class LayoutController {
  public:
    virtual ~LayoutController() = default;
    virtual void layoutSelf(Object&, const Rect& /*parentLocal*/) {}
    virtual void layoutChildren(Object&, const Rect& /*selfLocal*/) {}
};

/// Something with a natural size for a given width (a text, a picture).
class LayoutElement {
  public:
    virtual ~LayoutElement() = default;
    virtual Vec2 preferredSize(float maxWidth) = 0;
};

}  // namespace eng
